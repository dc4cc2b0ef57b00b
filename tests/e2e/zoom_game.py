#!/usr/bin/env python3
"""Plays Whiskerdash zoomed in a real X server: Ctrl+Plus twice to 150 %, a
race played through with the pointer at that zoom, full screen with F11 and
a race there, Escape back to 150 % where the window was with its whole frame
on the screen, Ctrl+0 back to 100 %, and EXIT. Each step's screenshot is kept
in the shots folder."""

import sys

import looks as L
import play_game as G
from xsession import Window

ZOOMED_SIZE = (1161, 762)


def window_of_size(play, size, what):
    """The main window once the window manager shows it at `size`."""
    session = play.session

    def sized():
        window = Window(session, play.main.wid)
        return window if (window.width, window.height) == size else None

    return session.wait_for(sized, 5, what)


def centre(window):
    return window.left + window.width / 2, window.top + window.height / 2


def zoom_in(play):
    before = centre(play.main)
    play.session.key(play.main, "ctrl+plus")
    play.session.key(play.main, "ctrl+plus")
    zoomed = window_of_size(play, ZOOMED_SIZE, "a window of 1161 x 762 after Ctrl+Plus twice")
    G.check_window_hints(zoomed, L.MAIN_TITLE, ZOOMED_SIZE, main_window=True)
    after = centre(zoomed)
    G.expect(abs(after[0] - before[0]) <= 2 and abs(after[1] - before[1]) <= 2,
             f"the zoomed window should keep its centre at {before}, found {after}")
    # 175 % would be 1355 pixels wide, more than this screen has.
    play.session.key(zoomed, "ctrl+plus")
    G.expect(Window(play.session, zoomed.wid).width == ZOOMED_SIZE[0],
             "150 % should be the largest step offered on a screen 1280 pixels wide")
    zoomed.scale = 1.5
    play.main = zoomed
    shot = play.wait_shot("zoomed", lambda s: play.lit(s, "command1"), 5, "a lit 1. Place Bets at 150 %")
    play.expect_lighting(shot, lit=["command1"], dim=["command2", "command3"] + G.BETTING_CONTROLS)


def full_screen(play):
    play.frame_before_full_screen = play.main.frame()
    play.session.key(play.main, "F11")
    screen = play.session.size
    window = window_of_size(play, screen, "the table filling the screen after F11")
    G.expect((window.left, window.top) == (0, 0), f"full screen should start at the corner, found "
             f"{window.left},{window.top}")
    window.scale = screen[0] / L.MAIN_SIZE[0]
    window.origin = (0, round((screen[1] - L.MAIN_SIZE[1] * window.scale) / 2))
    play.main = window

    def black_above(shot):
        return L.share(shot.region(0, 0, screen[0], window.origin[1] - 1), lambda p: p == (0, 0, 0)) > 0.99

    def gold_band(shot):
        band = L.Box(4965, 150, 200, 600).pixels(window, shot)
        return L.share(band, lambda p: L.near(p, (255, 205, 21), 8)) > 0.9

    # The window manager reports the new size a moment before the game has
    # drawn at it.
    play.wait_shot("full-screen", lambda s: black_above(s) and gold_band(s), 5,
                   "the table drawn at full screen, centred on black")


def leave_full_screen(play):
    play.session.key(play.main, "Escape")
    window_of_size(play, ZOOMED_SIZE, "the window back at 150 % after Escape")
    before = play.frame_before_full_screen
    window = play.session.settled_window(
        L.MAIN_TITLE, lambda frame: frame == before and on_screen(play.session, frame),
        f"back where it was before F11, its frame at {before} and on the screen")
    window.scale = 1.5
    play.main = window
    play.wait_shot("left-full-screen", lambda s: play.lit(s, "command1"), 5, "a lit 1. Place Bets at 150 %")


def on_screen(session, frame):
    left, top, width, height = frame
    return left >= 0 and top >= 0 and left + width <= session.size[0] and top + height <= session.size[1]


def zoom_back(play):
    before = centre(play.main)
    play.session.key(play.main, "ctrl+0")
    window = window_of_size(play, L.MAIN_SIZE, "a window of 774 x 508 after Ctrl+0")
    G.check_window_hints(window, L.MAIN_TITLE, L.MAIN_SIZE, main_window=True, larger=L.MAIN_LARGEST)
    after = centre(window)
    G.expect(abs(after[0] - before[0]) <= 2 and abs(after[1] - before[1]) <= 2,
             f"the window should shrink about its centre at {before}, found {after}")
    play.main = window
    play.wait_shot("unzoomed", lambda s: play.lit(s, "command1"), 5, "a lit 1. Place Bets at 100 %")


STEPS = [G.start_up, zoom_in, G.place_bets, G.race, G.next_race, full_screen, G.place_bets, G.race,
         G.next_race, leave_full_screen, zoom_back, G.exit_game]


def main():
    return G.run([({}, STEPS)], __doc__, "e2e zoom", "played zoomed and in full screen")


if __name__ == "__main__":
    sys.exit(main())
