#!/usr/bin/env python3
"""The main window's size and place through the zoom and full screen under a
window manager: at screen ratios 1.25, 1.5 and 1.75 on a screen of
3840 x 2160, every step of the zoom and every return from it or from full
screen gives the size the layout has at that step, and the window comes back
to the size it started with. The window manager's own full screen and
maximise are window_state.py's."""

import math
import sys

import looks as L
from play_game import run

BIG_SCREEN = (3840, 2160)
ZOOM_STEPS = (100, 125, 150)


def rounded(value):
    """Rounds halves away from zero, as the game and Qt do."""
    return math.floor(value + 0.5)


def device_size(percent, ratio):
    """The client area at a zoom step, in the screen's pixels."""
    return tuple(rounded(rounded(side * percent / 100) * ratio) for side in L.MAIN_SIZE)


def round_trips(play):
    session = play.session
    ratio = float(session.env["QT_SCALE_FACTOR"])
    play.main = session.settled_window(L.MAIN_TITLE)
    sizes = {percent: device_size(percent, ratio) for percent in ZOOM_STEPS}
    play.wait_for_size(sizes[100], f"the window to start at {sizes[100]} at ratio {ratio}")
    keys = [("ctrl+plus", 125), ("ctrl+plus", 150), ("ctrl+minus", 125), ("ctrl+0", 100),
            ("F11", None), ("F11", 100), ("ctrl+plus", 125), ("F11", None), ("Escape", 125), ("ctrl+0", 100)]
    for key, percent in keys:
        session.key(play.main, key)
        size = sizes[percent] if percent else BIG_SCREEN
        play.wait_for_size(size, f"{size[0]} x {size[1]} after {key} at ratio {ratio}")


RUNS = [({"QT_SCALE_FACTOR": ratio}, [round_trips], BIG_SCREEN) for ratio in ("1.25", "1.5", "1.75")]


def main():
    return run(RUNS, __doc__, "e2e window sizes", "every zoom and full screen came back to its size and place")


if __name__ == "__main__":
    sys.exit(main())
