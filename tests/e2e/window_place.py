#!/usr/bin/env python3
"""Where the game's windows open under a window manager, read with xprop and
xwininfo in a real X server: the main window centred with its frame, its
top-left corner on the screen where a ratio of 2 makes it too large, and a
minimised side window brought back by its caption."""

import argparse
import os
import re
import sys
import time

import looks as L
from play_game import CheckFailed, Play, expect
from xsession import SessionError, XSession, missing_tools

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


def centred_with_its_frame(session, play):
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


def side_windows_come_back(session, play):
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


def on_screen_at_ratio_two(session, play):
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
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True, help="the game's executable")
    parser.add_argument("--shots", required=True, help="the folder for the screenshots of each step")
    args = parser.parse_args()
    missing = missing_tools()
    if missing:
        print(f"e2e: cannot check the windows without {', '.join(missing)}; "
              "install the test packages with scripts/install-deps test", file=sys.stderr)
        return 1
    os.makedirs(args.shots, exist_ok=True)
    for old in os.listdir(args.shots):
        os.remove(os.path.join(args.shots, old))

    count = 0
    for extra_env, steps in RUNS:
        with XSession() as session, open(os.path.join(args.shots, "game.log"), "a") as log:
            session.env.update(extra_env)
            game = session.spawn(args.game, output=log)
            play = Play(session, game, args.shots)
            play.count = count
            try:
                for step in steps:
                    print(f"e2e: {step.__name__.replace('_', ' ')}", flush=True)
                    step(session, play)
            except (CheckFailed, SessionError) as error:
                play.keep(session.shot(), "failed")
                print(f"e2e: FAILED in {step.__name__}: {error}", file=sys.stderr)
                print(f"e2e: screenshots in {args.shots}", file=sys.stderr)
                return 1
            finally:
                count = play.count
                if game.poll() is None:
                    game.kill()
                    game.wait()
    print(f"e2e: the windows open where they should; screenshots in {args.shots}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
