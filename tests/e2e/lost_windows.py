#!/usr/bin/env python3
"""Windows destroyed by another X client, as a crashing compositor or a
careless tool may destroy them: the help and the about window come back,
built afresh, the next time their key or caption asks for them, and the
main window destroyed ends the game in order, with status 0."""

import sys

import looks as L
from play_game import centred, expect, run


def start(play):
    session = play.session
    play.main = session.settled_window(L.MAIN_TITLE, lambda frame: centred(session, frame),
                                       "centred with its frame")


def painted(play, window, box, colour, what):
    play.wait_shot(what, lambda shot: L.share(box.inset(6).pixels(window, shot),
                                              lambda p: L.near(p, colour, 8)) > 0.3, 10, what)


def side_window_comes_back(play, title, ask, box, colour):
    session = play.session
    ask()
    window = session.find_window(title)
    painted(play, window, box, colour, f"{title} shown")
    session.destroy_window(window)
    session.window_gone(title)
    ask()
    back = session.find_window(title)
    expect(back.wid != window.wid, f"{title!r} should come back as a new window")
    painted(play, back, box, colour, f"{title} back after it was destroyed")
    # Out of the way of the main window's captions, which it may cover.
    session.key(back, "Escape")
    session.window_gone(title)


def help_comes_back_by_f1_and_its_caption(play):
    _, band, colour = L.HELP_BANDS[0]
    side_window_comes_back(play, L.HELP_TITLE, lambda: play.session.key(play.main, "F1"), band, colour)
    side_window_comes_back(play, L.HELP_TITLE, lambda: play.click(L.HELP_CAPTION), band, colour)


def about_comes_back_by_its_caption(play):
    side_window_comes_back(play, L.INFO_TITLE, lambda: play.click(L.INFO_CAPTION), L.INFO_PANEL, (64, 64, 64))


def main_window_destroyed_ends_the_game(play):
    play.click(L.INFO_CAPTION)
    play.session.find_window(L.INFO_TITLE)
    play.session.destroy_window(play.main)
    play.expect_game_ends("when its main window is destroyed")
    play.session.window_gone(L.INFO_TITLE)


STEPS = [start, help_comes_back_by_f1_and_its_caption, about_comes_back_by_its_caption,
         main_window_destroyed_ends_the_game]


def main():
    return run([({}, STEPS)], __doc__, "e2e lost windows", "every lost window came back or ended the game")


if __name__ == "__main__":
    sys.exit(main())
