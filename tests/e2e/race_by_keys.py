#!/usr/bin/env python3
"""Plays one race of Whiskerdash in a real X server with the keys alone, as
the installed package's smoke test does: the window comes up, 1 draws the
line-up, 2 starts the race, 3 collects when all four have crossed the line,
and Ctrl+Q ends the game with status 0. Each step's screenshot is kept in the
shots folder."""

import sys

import looks as L
import play_game as G


def key_and_see(play, key, name, lit, what):
    play.session.key(play.main, key)
    play.wait_shot(name, lambda s: play.lit(s, lit), 30, what)


def race_by_keys(play):
    key_and_see(play, "1", "line-up", "command2", "a lit 2. Begin Race after 1")
    play.session.key(play.main, "2")
    play.wait_shot("race-started", lambda s: not play.lit(s, "command2"), 5, "a dim 2. Begin Race after 2")
    play.wait_shot("finished", lambda s: play.lit(s, "command3"), 30, "a lit 3. Next Race")
    key_and_see(play, "3", "settled", "command1", "a lit 1. Place Bets after 3")


def quit_by_keys(play):
    play.session.key(play.main, "ctrl+q")
    play.expect_game_ends("on Ctrl+Q")
    play.session.window_gone(L.MAIN_TITLE)


def main():
    return G.run([({}, [G.start_up, race_by_keys, quit_by_keys])], __doc__, "race by keys",
                 "played a race by keys and quit with Ctrl+Q")


if __name__ == "__main__":
    sys.exit(main())
