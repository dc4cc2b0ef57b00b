#!/usr/bin/env python3
"""Where the game's windows open under a window manager, read with xprop and
xwininfo in a real X server: the main window centred with its frame, its
top-left corner on the screen where a ratio of 2 makes it too large, also
below a panel along the top of the screen, and a minimised side window
brought back by its caption."""

import sys

import looks as L
from play_game import centred, expect, run


def hidden(session, window):
    return "IsViewable" not in session.run("xwininfo", "-id", window.wid)


def centred_with_its_frame(play):
    play.main = play.session.settled_window(L.MAIN_TITLE, lambda frame: centred(play.session, frame),
                                            "centred with its frame")
    play.shot("centred")


def side_windows_come_back(play):
    session = play.session
    play.main = session.find_window(L.MAIN_TITLE)
    for caption, title in ((L.INFO_CAPTION, L.INFO_TITLE), (L.HELP_CAPTION, L.HELP_TITLE)):
        play.click(caption)
        window = session.find_window(title)
        session.run("xdotool", "windowminimize", "--sync", window.wid)
        session.wait_for(lambda w=window: hidden(session, w), 5, f"{title!r} to be minimised")
        play.shot(f"minimised-{title.split()[-1].strip('.')}")
        play.click(caption)
        back = session.find_window(title)
        expect(back.wid == window.wid, f"{title!r} should come back as the same window")
        expect(session.is_active(back), f"{title!r} should come back in front")
        play.shot(f"back-{title.split()[-1].strip('.')}")


def on_screen_at_ratio_two(play):
    session = play.session
    play.main = session.settled_window(L.MAIN_TITLE, lambda frame: on_screen(session, frame),
                                       "wider than the screen with its top-left corner on it at ratio 2")
    play.shot("ratio-2")


def on_screen(session, frame):
    left, top, width, _ = frame
    return width > session.size[0] and 0 <= left < session.size[0] and 0 <= top < session.size[1]


def below_the_panel_at_ratio_two(play):
    session = play.session
    play.main = session.settled_window(
        L.MAIN_TITLE, lambda frame: on_screen(session, frame) and frame[1] == PANEL,
        f"with its top-left corner on the area free of the {PANEL} px panel at ratio 2")
    play.shot("ratio-2-under-a-panel")


PANEL = 80

RUNS = [
    ({}, [centred_with_its_frame, side_windows_come_back]),
    ({"QT_SCALE_FACTOR": "2"}, [on_screen_at_ratio_two]),
    ({"QT_SCALE_FACTOR": "2"}, [below_the_panel_at_ratio_two], (1280, 1024, PANEL)),
]


def main():
    return run(RUNS, __doc__, "e2e", "the windows open where they should")


if __name__ == "__main__":
    sys.exit(main())
