#!/usr/bin/env python3
"""Calls a client of the accessibility bus may make that Qt's own bridge would
get wrong, made with gdbus on a private session bus and AT-SPI bus: the Text
interface's GetRangeExtents over huge ranges, which the bridge would count
through offset by offset, must come back at once and leave the game playing;
a range inside the text is still answered with the text's box."""

import re
import shutil
import subprocess
import sys
import time

import looks as L
from atspi import start_buses
from play_game import centred, expect, run

INT_MIN, INT_MAX = -2**31, 2**31 - 1
# Every one of them is answered in milliseconds unless the bridge counts.
LONGEST_CALL_S = 5
ROOT = "/org/a11y/atspi/accessible/root"


class Bus:
    """gdbus calls on the AT-SPI bus, to one application's accessibles."""

    def __init__(self, session):
        found = re.search(r'AT_SPI_BUS\(STRING\) = "([^"]+)"', session.run("xprop", "-root", "AT_SPI_BUS"))
        expect(found, "the AT-SPI bus should announce itself on the root window")
        self.session = session
        self.address = found.group(1)
        self.name = None

    def call(self, path, method, *args, dest=None, timeout=20):
        # A number goes with its type, which also keeps a minus sign from
        # reading as an option.
        words = [f"int32 {arg}" if isinstance(arg, int) else arg for arg in args]
        command = ["gdbus", "call", "--address", self.address, "--dest", dest or self.name, "--object-path", path,
                   "--timeout", str(timeout), "--method", method, *words]
        started = time.monotonic()
        try:
            done = subprocess.run(command, capture_output=True, text=True, timeout=timeout + 10)
        except subprocess.TimeoutExpired:
            done = None
        return done, time.monotonic() - started

    def answer(self, path, method, *args, dest=None):
        done, _ = self.call(path, method, *args, dest=dest)
        expect(done is not None and done.returncode == 0, f"{method} on {path} failed: "
               f"{done.stderr.strip() if done else 'no answer'}")
        return done.stdout

    def children(self, path, dest=None):
        # gdbus names the type of an array's first element only.
        return re.findall(r"\('([^']+)', (?:objectpath )?'([^']+)'\)",
                          self.answer(path, "org.a11y.atspi.Accessible.GetChildren", dest=dest))

    def find_game(self):
        def found():
            for name, _ in self.children(ROOT, dest="org.a11y.atspi.Registry"):
                if "whiskerdash" in self.answer(ROOT, "org.freedesktop.DBus.Properties.Get",
                                                "org.a11y.atspi.Accessible", "Name", dest=name):
                    self.name = name
                    return True
            return False

        self.session.wait_for(found, 30, "the game on the accessibility bus")

    def texts(self, path):
        """The accessibles under `path` that offer the Text interface."""
        found = []
        for _, child in self.children(path):
            if "org.a11y.atspi.Text" in self.answer(child, "org.a11y.atspi.Accessible.GetInterfaces"):
                found.append(child)
            found += self.texts(child)
        return found


def start(play):
    session = play.session
    play.main = session.settled_window(L.MAIN_TITLE, lambda frame: centred(session, frame),
                                       "centred with its frame")
    play.bus = Bus(session)
    play.bus.find_game()


def huge_ranges_come_back_at_once(play):
    bus = play.bus
    window = next(path for _, path in bus.children(ROOT)
                  if "WDX" in bus.answer(path, "org.freedesktop.DBus.Properties.Get",
                                         "org.a11y.atspi.Accessible", "Name"))
    # A purse reads with its name before its value, and only the value shows.
    text = next((path for path in bus.texts(window)
                 if "purse" in bus.answer(path, "org.freedesktop.DBus.Properties.Get", "org.a11y.atspi.Accessible",
                                          "Name")), None)
    expect(text, "the main window should have a player's purse among its texts")
    box = bus.answer(text, "org.a11y.atspi.Text.GetRangeExtents", 0, -1, "uint32 0")
    expect(re.search(r"\(-?\d+, -?\d+, [1-9]\d*, [1-9]\d*\)", box),
           f"the whole purse text should have a box, got {box.strip()}")
    for start, end in ((INT_MIN, 5), (0, INT_MAX), (INT_MIN, INT_MAX), (INT_MIN, -1)):
        done, seconds = bus.call(text, "org.a11y.atspi.Text.GetRangeExtents", start, end, "uint32 0")
        print(f"e2e bridge calls: GetRangeExtents({start}, {end}) came back in {seconds:.2f} s: "
              f"{(done.stdout or done.stderr).strip() if done else 'no answer'}", flush=True)
        expect(done is not None and seconds < LONGEST_CALL_S,
               f"GetRangeExtents({start}, {end}) took {seconds:.1f} s: the bridge counted the range")
    expect(play.game.poll() is None, f"the game ended with status {play.game.returncode}")


def still_plays(play):
    play.session.key(play.main, "1")
    play.wait_shot("lined-up", lambda shot: play.lit(shot, "command2"), 10, "a lit 2. Begin Race after 1")


STEPS = [start, huge_ranges_come_back_at_once, still_plays]


def main():
    if shutil.which("gdbus") is None:
        print("e2e bridge calls: cannot call without gdbus; install the test packages with "
              "scripts/install-deps test", file=sys.stderr)
        return 1
    return run([({}, STEPS)], __doc__, "e2e bridge calls", "every call came back at once and the game played on",
               before=start_buses)


if __name__ == "__main__":
    sys.exit(main())
