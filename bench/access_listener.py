#!/usr/bin/python3
"""A client of the desktop's accessibility bus that listens to every event of
every program, as a screen reader does, and does nothing with them: what the
game pays to tell a listener is measured beside it. It writes "listening" once
its listeners are registered."""

import pyatspi


def heard(_event):
    pass


pyatspi.Registry.registerEventListener(heard, "object", "window", "focus")
print("listening", flush=True)
pyatspi.Registry.start()
