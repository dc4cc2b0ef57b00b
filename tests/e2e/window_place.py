#!/usr/bin/env python3
"""Where the game's windows open under a window manager, read with xprop and
xwininfo in a real X server: the main window centred with its frame, its
top-left corner on the screen where a ratio of 2 makes it too large, and a
minimised side window brought back by its caption."""

import re
import sys
import time

import looks as L
from play_game import expect, run

CENTRED_WITHIN = 3


def frame_of(window):
    """The window's frame on the screen, from the extents the window manager set."""
    extents = window.session.run("xprop", "-id", window.wid, "_NET_FRAME_EXTENTS")
    found = re.search(r"= (\d+), (\d+), (\d+), (\d+)", extents)
    expect(found, f"the window manager set no frame extents: {extents.strip()}")
    left, right, top, bottom = map(int, found.groups())
    return (window.left - left, window.top - top, window.width + left + right, window.height + top + bottom)


def hidden(session, window):
    return "IsViewable" not in session.run("xwininfo", "-id", window.wid)


def centred_with_its_frame(play):
    session = play.session
    main = session.find_window(L.MAIN_TITLE)
    left, top, width, height = settled_frame(session)
    off_x = left + width / 2 - session.size[0] / 2
    off_y = top + height / 2 - session.size[1] / 2
    expect(abs(off_x) <= CENTRED_WITHIN and abs(off_y) <= CENTRED_WITHIN,
           f"the framed main window {width}x{height} at ({left}, {top}) is {off_x:+.1f}, {off_y:+.1f} px "
           "from the centre of the screen")
    play.main = main
    play.shot("centred")


def settled_frame(session):
    """The main window's frame once two readings a moment apart agree: the
    place may be corrected when the window manager has framed the window."""
    def settled():
        first = frame_of(session.find_window(L.MAIN_TITLE))
        time.sleep(0.2)
        second = frame_of(session.find_window(L.MAIN_TITLE))
        return second if first == second else None

    return session.wait_for(settled, 5, "the main window to settle")


def side_windows_come_back(play):
    session = play.session
    play.main = session.find_window(L.MAIN_TITLE)
    for caption, title in ((L.INFO_CAPTION, L.INFO_TITLE), (L.HELP_CAPTION, L.HELP_TITLE)):
        play.click(caption)
        window = session.find_window(title)
        session.run("xdotool", "windowminimize", "--sync", window.wid)
        session.wait_for(lambda w=window: hidden(session, w), 5, f"{title!r} to be minimised")
        play.shot(f"minimised-{title.split()[-1].strip('.')}")
        # The pointer still stands on the caption, and a move to where it is
        # would wait for ever for the pointer to move.
        session.run("xdotool", "mousemove", "0", "0")
        play.click(caption)
        back = session.find_window(title)
        expect(back.wid == window.wid, f"{title!r} should come back as the same window")
        active = session.run("xdotool", "getactivewindow").strip()
        expect(active and int(active) == int(back.wid), f"{title!r} should come back in front")
        play.shot(f"back-{title.split()[-1].strip('.')}")


def on_screen_at_ratio_two(play):
    session = play.session
    main = session.find_window(L.MAIN_TITLE)
    left, top, width, height = settled_frame(session)
    expect(width > session.size[0], f"at ratio 2 the frame should be wider than the screen, is {width}")
    expect(0 <= left < session.size[0] and 0 <= top < session.size[1],
           f"the frame's top-left corner ({left}, {top}) should be on the {session.size[0]}x{session.size[1]} screen")
    play.main = main
    play.shot("ratio-2")


RUNS = [
    ({}, [centred_with_its_frame, side_windows_come_back]),
    ({"QT_SCALE_FACTOR": "2"}, [on_screen_at_ratio_two]),
]


def main():
    return run(RUNS, __doc__, "e2e", "the windows open where they should")


if __name__ == "__main__":
    sys.exit(main())
