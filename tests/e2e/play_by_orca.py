#!/usr/bin/python3
"""Plays one whole race of Whiskerdash and visits both side windows with the
keyboard alone, with Debian's Orca screen reader running beside the game, and
checks what Orca says at every step, read from the SPEECH OUTPUT lines of its
debug log: the window and its focus for a game started before Orca and the
desktop's accessibility bus, the line-up, a pick button with its
rat and odds, a stake and a pick confirmed, a dim button's key refused, the
race off, the winner, the focus on "3. Next Race" as it lights, the table's
texts with their values, each player's result and purse, each side window's
title, focus and texts, the focus spoken again after Escape, and keypad Enter
pressing nothing; last, the window and its focus for a game started on a
desktop bus that answers late, so that its accessibility bridge comes up after
its window. Orca's whole log is written to the given file."""

import argparse
import re
import shutil
import subprocess
import sys
import tempfile

import looks as L
from atspi import Reader, start_session_bus
from late_bus import start_late_bus
from orca_speech import Orca, missing_tools, private_home, start_speech
from play_game import CheckFailed, centred, expect
from xsession import SessionError, XSession

# Generous bounds for a loaded machine; every wait ends as soon as Orca speaks.
SPEECH_SECONDS = 45
RACE_SECONDS = 120
# How late the desktop's bus answers the game.
BUS_LATENESS_SECONDS = 0.5


class Player:
    """Keys sent to a window of the game, and what Orca says after each."""

    def __init__(self, session, orca, reader):
        self.session = session
        self.orca = orca
        self.reader = reader
        self.window = None

    def key(self, *keys):
        """Sends keys and returns the mark after which Orca's answer comes."""
        mark = self.orca.mark()
        self.session.key(self.window, *keys)
        return mark

    def hears(self, test, what, since, seconds=SPEECH_SECONDS):
        said = self.orca.wait_speech(test, since, seconds, what)
        print(f"e2e: Orca said {said!r}", flush=True)
        return said

    def press(self, keys, test, what, seconds=SPEECH_SECONDS):
        return self.hears(test, what, self.key(keys), seconds)

    def tab_to(self, name, limit=40):
        """Tabs until Orca speaks the button whose name begins with `name`."""
        for _ in range(limit):
            said = self.press("Tab", lambda s: s.endswith(" push button."), "the next button")
            if said.startswith(name):
                return said
        raise CheckFailed(f"Tab never reached {name!r}")

    def flat_review_says_all(self, what):
        """Reads the whole window with flat review's say-all (the keypad's
        plus, twice) and returns every line Orca spoke."""
        mark = self.key("KP_Add", "KP_Add")
        self.hears(lambda s: True, what, mark)
        # Flat review speaks the window line by line at once; the key after it
        # is echoed only once every line before it was spoken.
        self.press("x", lambda s: s.strip() == "x", "the echo of a key after the review")
        return self.orca.since(mark)


def opening(player, since):
    player.hears(f"{L.MAIN_TITLE} frame", "the game's window", since)
    player.hears("1. Place Bets push button", "the focus on 1. Place Bets at the start", since)


def line_up(player):
    said = player.press("space", "line-up:", "the line-up after 1. Place Bets")
    lanes = re.findall(r"lane (\d), ([^,;]+), (\d+) to 1", said)
    expect([lane for lane, _, _ in lanes] == ["1", "2", "3", "4"],
           f"the line-up should name every lane's rat and odds, Orca said {said!r}")
    return {int(lane): (rat, int(odds)) for lane, rat, odds in lanes}


def bets(player, lanes):
    player.tab_to("2. Begin Race")
    player.tab_to("Player 1: $10 chip")
    mark = player.key("KP_Enter")
    player.hears("Player 1: $10 chip", "keypad Enter's where am I", mark)
    # Tab reaches the game after keypad Enter: once the focus it moves is
    # spoken, a press by keypad Enter would have shown in the stake.
    player.tab_to("Player 1: $50 chip")
    stake = player.reader.value(player.reader.find(player.frame, "Player 1 stake", "label"), "Player 1 stake")
    expect(stake == "", f"keypad Enter must press nothing, yet the stake reads {stake!r}")
    player.press("shift+Tab", "Player 1: $10 chip", "Shift+Tab back to the $10 chip")
    player.press("space", "Player 1 stake $10", "the stake confirmed")
    rat, odds = lanes[1]
    said = player.tab_to("Player 1: pick rat 1")
    expect(said == f"Player 1: pick rat 1, {rat}, {odds} to 1 push button.",
           f"the pick button should say whom it picks at what odds, Orca said {said!r}")
    player.press("space", f"Player 1 pick: rat 1, {rat}", "the pick confirmed")


def race(player, lanes):
    player.press("3", "3. Next Race is not available yet", "a dim button's key refused")
    player.press("2", re.compile(r"Race \d+ is off").search, "the race off")
    mark = player.orca.mark()
    said = player.hears(re.compile(r"Winner: lane \d, ").search, "the winner", mark, RACE_SECONDS)
    winner = int(re.search(r"lane (\d)", said).group(1))
    # Orca ends a sentence with a full stop unless it ends with one already, as
    # "Vomit Jr." does.
    expect(said.rstrip(".").endswith(f"Winner: lane {winner}, {lanes[winner][0]}".rstrip(".")),
           f"the winner should name the lane's rat, Orca said {said!r}")
    player.hears("3. Next Race push button", "the focus on 3. Next Race as it lights", mark, RACE_SECONDS)
    review = " | ".join(player.flat_review_says_all("flat review of the table"))
    rat, odds = lanes[1]
    for text in ("Player 1 purse: $190", "Player 2 purse: $200", "Player 1 stake: $10", "Player 1 pick: 1",
                 f"Lane 1 rat: {rat}", f"Lane 1 odds: {odds} to 1", f"Winner: lane {winner}", "Race number: 1",
                 "3. Next Race"):
        expect(text in review, f"flat review of the table should read {text!r}, read {review!r}")
    return winner


def settle(player, lanes, winner):
    said = player.press("space", "Player 1 ", "each player's result and purse")
    if winner == 1:
        won = 10 * lanes[1][1]
        player1 = f"Player 1 wins ${won}, purse ${190 + won}"
    else:
        player1 = "Player 1 loses $10, purse $190"
    expected = f"notification {player1}; Player 2 had no bet, purse $200."
    expect(said == expected, f"after 3. Next Race Orca should say {expected!r}, said {said!r}")


def side_window(player, caption, title, texts):
    main = player.window
    player.tab_to(caption)
    mark = player.key("space")
    player.hears(f"{title} frame", f"the title of {title}", mark)
    player.hears("close. push button", f"the focus on close. in {title}", mark)
    player.window = player.session.find_window(title)
    review = " | ".join(player.flat_review_says_all(f"flat review of {title}"))
    for text in texts:
        expect(text in review, f"flat review of {title} should read {text!r}, read {review!r}")
    mark = player.key("Escape")
    player.window = main
    player.hears(f"{caption} push button", f"the focus back on {caption} after Escape", mark)
    closed = [window for window in player.reader.app if window is not None and window.name == title]
    focused = [child.name for window in closed for child in player.reader.children(window)
               if player.reader.has(child, "focused")]
    expect(not focused, f"the closed {title} should hold no focused child, holds {focused}")


def start_game(session, game_path, game_log, bus_address=None):
    """Starts the game as a desktop starts it, with nothing that asks Qt for
    accessibility, and waits for its window to settle."""
    env = {name: value for name, value in session.env.items() if name != "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"}
    if bus_address:
        env["DBUS_SESSION_BUS_ADDRESS"] = bus_address
    game = subprocess.Popen([game_path], env=env, stdout=game_log, stderr=game_log)
    window = session.settled_window(L.MAIN_TITLE, lambda frame: centred(session, frame),
                                    "centred on the screen with its frame")
    return game, window


def end_game(game):
    game.kill()
    game.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True, help="the game's executable")
    parser.add_argument("--log", required=True, help="where to keep Orca's debug log")
    args = parser.parse_args()
    missing = missing_tools()
    if missing:
        print(f"e2e: missing {', '.join(missing)}", file=sys.stderr)
        return 1

    root = tempfile.mkdtemp(prefix="whiskerdash-orca-")
    step = "start-up"
    try:
        with XSession() as session, open(args.log + ".game", "w") as game_log:
            folders = private_home(session, root)
            # The desktop's accessibility bus is not up yet: Orca brings it,
            # after the game has opened.
            start_session_bus(session)
            start_speech(session, folders)
            game, window = start_game(session, args.game, game_log)
            try:
                with Orca(session, args.log) as orca:
                    player = Player(session, orca, None)
                    player.window = window
                    player.reader = Reader(session, "whiskerdash")
                    player.frame = player.reader.window(L.MAIN_TITLE)
                    try:
                        step = "the opening, the game started before Orca"
                        opening(player, 0)
                        step = "the line-up"
                        lanes = line_up(player)
                        step = "the bets"
                        bets(player, lanes)
                        step = "the race"
                        winner = race(player, lanes)
                        step = "the settlement"
                        settle(player, lanes, winner)
                        step = "the about window"
                        side_window(player, "WDX info...", L.INFO_TITLE, ["Whiskerdash (Ver 5.0)", "quillfen.example"])
                        step = "the help window"
                        side_window(player, "WDX help...", L.HELP_TITLE,
                                    ["1. Select the rat you think will win.", "2. Don't be afraid to take a chance!"])
                        end_game(game)
                        step = "the opening on a desktop bus that answers late"
                        mark = orca.mark()
                        game, player.window = start_game(session, args.game, game_log,
                                                         start_late_bus(session, root, BUS_LATENESS_SECONDS))
                        opening(player, mark)
                    except (CheckFailed, SessionError):
                        heard = orca.events_from("whiskerdash")
                        print(f"e2e: Orca's event manager saw {len(heard)} events of the game, first:",
                              *heard[:12], sep="\n  ", file=sys.stderr)
                        raise
            finally:
                end_game(game)
    except (CheckFailed, SessionError) as error:
        print(f"e2e: FAILED in {step}: {error}; Orca's log is in {args.log}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(root, ignore_errors=True)
    print(f"e2e: played a race and visited both side windows by ear; Orca's log is in {args.log}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
