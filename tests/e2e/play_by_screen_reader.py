#!/usr/bin/python3
"""Plays Whiskerdash as a player who cannot see the screen or use the mouse:
a screen-reader client on the desktop's accessibility bus finds every button
by its name and place, plays and settles a whole race through the buttons'
actions alone and reads the odds, the winner and the purses back; then a second
race is played with Tab, Space and Return only, following the focus through
the accessibility bus, and during a third race every question a screen
reader can ask is asked of every accessible of the three windows. Last, a game
at device-pixel ratio 2 must show its buttons at their places too. The tree
the client saw is written to the given file."""

import argparse
import re
import sys
import time

import looks as L
from atspi import Reader, start_buses
from screen_reader_questions import Questions
from play_game import CheckFailed, centred, expect
from xsession import SessionError, XSession


# Every control of the main window that takes clicks, with its place in the layout.
BUTTONS = {
    "1. Place Bets": L.BIG_BUTTONS["command1"],
    "2. Begin Race": L.BIG_BUTTONS["command2"],
    "3. Next Race": L.BIG_BUTTONS["command3"],
    **{f"Player {p}: ${amount} chip": L.CHIPS[f"p{p}b{amount}"] for p in (1, 2) for amount in (1, 5, 10, 50, 100)},
    **{f"Player {p}: pick rat {lane}": L.PICKS[f"p{p}r{lane}"] for p in (1, 2) for lane in range(1, 5)},
    "WDX info...": L.INFO_CAPTION,
    "WDX help...": L.HELP_CAPTION,
    "EXIT": L.EXIT_PICTURE,
}
BETTING = [name for name in BUTTONS if name.startswith("Player ")]


class Table:
    """The main window as the screen reader reads it."""

    def __init__(self, reader, window, frame):
        self.reader = reader
        self.window = window
        self.frame = frame
        self.winner_lane = None
        # The tree as the client saw it at some moments, for a person to read.
        self.seen = []

    def control(self, name, role=None):
        return self.reader.find(self.frame, name, button_role(name) if role == "push button" else role)

    def text(self, name):
        return self.reader.value(self.control(name, "label"), name)

    def sensitive(self, name):
        return self.reader.has(self.control(name, "push button"), "sensitive")

    def wait_sensitive(self, name, seconds=10):
        self.reader.wait_until(lambda: self.sensitive(name), seconds, f"{name!r} to become pressable")

    def number(self, name, pattern):
        found = re.fullmatch(pattern, self.text(name))
        expect(found, f"{name} reads {self.text(name)!r}, expected the form {pattern}")
        return int(found.group(1))

    def purses(self):
        return [self.number(f"Player {p} purse", r"\$(-?\d+)") for p in (1, 2)]

    def odds(self):
        return [self.number(f"Lane {lane} odds", r"(\d+) to 1") for lane in range(1, 5)]


def button_role(name):
    """Each player's chips and pick buttons are choices of a group, read as
    radio buttons; every other button is a push button."""
    return "radio button" if re.match(r"Player \d: (\$\d+ chip|pick rat \d)", name) else "push button"


def check_buttons(table):
    """Every clickable control is a named button at its place on the screen."""
    for name, box in BUTTONS.items():
        button = table.control(name, "push button")
        x, y, width, height = table.reader.extents(button)
        left, top = table.window.left + box.left, table.window.top + box.top
        expect(abs(x - left) <= 1 and abs(y - top) <= 1,
               f"{name!r} is reported at {x},{y}, the layout puts it at {left:.0f},{top:.0f}")
        centre_x, centre_y = table.window.left + box.centre()[0], table.window.top + box.centre()[1]
        expect(x <= centre_x <= x + width and y <= centre_y <= y + height,
               f"{name!r}'s extents {x},{y} {width}x{height} should cover its control")
    expect(table.sensitive("1. Place Bets"), "1. Place Bets should be pressable at the start")
    for name in ["2. Begin Race", "3. Next Race"] + BETTING:
        expect(not table.sensitive(name), f"{name!r} should not be pressable before the first line-up")
    expect(table.purses() == [200, 200], f"both purses should start at $200, read {table.purses()}")


def settle_check(table, before, bets, odds):
    """After "3. Next Race" each purse is what it was less the stake, plus
    stake x odds for a winning pick."""
    winner = table.winner_lane
    after = table.purses()
    for player, (stake, lane) in enumerate(bets, start=1):
        won = stake * odds[lane - 1] if lane == winner else 0
        expected = before[player - 1] - stake + won
        expect(after[player - 1] == expected,
               f"player {player} staked ${stake} on lane {lane}, lane {winner} won at odds {odds}: "
               f"purse ${after[player - 1]}, expected ${expected}")
    return after


def read_winner(table):
    table.reader.wait_until(lambda: table.sensitive("3. Next Race"), 40, "the race to finish")
    lane = table.number("Winner", r"lane (\d)")
    rat = table.text(f"Lane {lane} rat")
    announced = f"Winner: lane {lane}, {rat}"
    winner = table.control("Winner", "label")
    winner.clearCache()
    expect(winner.description == announced,
           f"the winner's description reads {winner.description!r}, expected lane {lane} and {rat!r}")
    def held():
        return [child.name for child in table.reader.children(table.frame) if child.getRoleName() == "notification"]

    # "3. Next Race is ready" comes once the winner's news has had time to be
    # heard, with the order at the line if that waited too.
    table.reader.wait_until(lambda: len(held()) >= 2, 20, "the order at the line")
    notifications = held()
    expect(len(notifications) == 2 and notifications[0] == announced
           and re.fullmatch(r"(At the line: (lane \d, ){3}lane \d; )?3\. Next Race is ready", notifications[1]),
           f"the window should hold the winner's notification {announced!r} and the order at the line with "
           f"3. Next Race ready, holds {notifications}")
    table.winner_lane = lane
    return lane, rat


def race_by_actions(table):
    reader = table.reader
    before = table.purses()
    reader.press(table.control("1. Place Bets", "push button"))
    table.wait_sensitive("2. Begin Race")
    for name in BETTING:
        expect(table.sensitive(name), f"{name!r} should be pressable after the line-up")
    odds = table.odds()
    names = [table.text(f"Lane {lane} rat") for lane in range(1, 5)]
    expect(all(names), f"every lane should name its rat, read {names}")
    expect(all(2 <= o <= 10 for o in odds), f"the odds should be 2 to 10, read {odds}")
    bets = [(10, 1), (50, 3)]
    for player, (stake, lane) in enumerate(bets, start=1):
        reader.press(table.control(f"Player {player}: ${stake} chip", "push button"))
        reader.press(table.control(f"Player {player}: pick rat {lane}", "push button"))
        reader.wait_until(lambda p=player, s=stake: table.text(f"Player {p} stake") == f"${s}", 5,
                          f"player {player}'s stake")
        expect(table.text(f"Player {player} pick") == str(lane), f"player {player}'s pick should read {lane}")
    reader.press(table.control("2. Begin Race", "push button"))
    reader.wait_until(lambda: not table.sensitive("2. Begin Race"), 5, "the race to start")
    expect(table.purses() == [before[0] - 10, before[1] - 50], "the stakes should leave the purses")
    lane, rat = read_winner(table)
    table.seen.append(("At the first race's finish", reader.dump(table.frame)))
    print(f"e2e: by actions: lane {lane} ({rat}) won at odds {odds}", flush=True)
    reader.press(table.control("3. Next Race", "push button"))
    table.wait_sensitive("1. Place Bets")
    expect(not [child for child in table.reader.children(table.frame)
                if child.getRoleName() == "notification" and child.name.startswith("Winner:")],
           "the winner's notification should leave at the next race")
    return settle_check(table, before, bets, odds)


class Keys:
    """Tab, Space and Return only, sent to the window by the X server."""

    def __init__(self, table):
        self.table = table
        self.presses = 0

    def send(self, key):
        self.table.reader.session.key(self.table.window, key)
        self.presses += 1

    def focused(self):
        focused = self.table.reader.focused(self.table.frame)
        return focused.name if focused is not None else None

    def tab_to(self, name, limit=60):
        """Tabs until `name` has the focus, going through a player's chips or
        picks with the right arrow; every stop on the way must be a button
        that can be pressed."""
        reader = self.table.reader
        for _ in range(limit):
            before = self.focused()
            self.send("Right" if before and L.group_of(before) and L.group_of(before) == L.group_of(name) else "Tab")
            now = reader.wait_until(lambda: (lambda f: f if f != before else None)(self.focused()), 5,
                                    f"the focus to move on from {before!r}")
            expect(self.table.sensitive(now), f"Tab stopped on {now!r}, which cannot be pressed")
            if self.table.reader.named(now, name):
                return
        raise CheckFailed(f"Tab never reached {name!r}")

    def press(self, name, key):
        self.tab_to(name)
        self.send(key)

    def ring_around(self, name):
        """Whether the focus ring shows on the screen at the button's left
        edge: a pixel of white against the box and one of black beyond it."""
        box = BUTTONS[name]
        shot = self.table.reader.session.shot()
        x, y = self.table.window.left + round(box.left), self.table.window.top + round(box.centre()[1])
        return shot.rgb(x - 1, y) == (255, 255, 255) and shot.rgb(x - 2, y) == (0, 0, 0)


def race_by_keys(table):
    keys = Keys(table)
    before = table.purses()
    expect(not keys.ring_around("1. Place Bets"), "no focus ring may show before a key is used")
    keys.tab_to("1. Place Bets")
    table.reader.wait_until(lambda: keys.ring_around("1. Place Bets"), 5, "the focus ring on 1. Place Bets")
    keys.send("space")
    table.wait_sensitive("2. Begin Race")
    # The focus stays on the button its own press dimmed, so a second quick
    # Space lands where a second click would, and presses nothing.
    expect(keys.focused() == "1. Place Bets",
           f"after the line-up the focus should stay on 1. Place Bets, it is on {keys.focused()!r}")
    odds = table.odds()
    bets = [(5, 2), (100, 4)]
    for player, (stake, lane) in enumerate(bets, start=1):
        keys.press(f"Player {player}: ${stake} chip", "Return")
        keys.press(f"Player {player}: pick rat {lane}", "space")
        table.reader.wait_until(lambda p=player, l=lane: table.text(f"Player {p} pick") == str(l), 5,
                                f"player {player}'s pick")
    keys.press("2. Begin Race", "Return")
    table.reader.wait_until(lambda: not table.sensitive("2. Begin Race"), 5, "the race to start")
    lane, rat = read_winner(table)
    print(f"e2e: by keys: lane {lane} ({rat}) won at odds {odds}", flush=True)
    keys.press("3. Next Race", "space")
    table.wait_sensitive("1. Place Bets")
    after = settle_check(table, before, bets, odds)
    print(f"e2e: the keyed race took {keys.presses} key presses", flush=True)
    return after


def ask_every_question(table):
    """During a race, every question to every accessible of the three windows."""
    reader = table.reader
    reader.press(table.control("1. Place Bets", "push button"))
    table.wait_sensitive("2. Begin Race")
    reader.press(table.control("Player 1: $10 chip", "push button"))
    reader.press(table.control("Player 1: pick rat 2", "push button"))
    reader.press(table.control("WDX info...", "push button"))
    reader.press(table.control("WDX help...", "push button"))
    reader.press(table.control("2. Begin Race", "push button"))
    reader.wait_until(lambda: not table.sensitive("2. Begin Race"), 5, "the race to start")
    questions = Questions(reader)
    for title in (L.MAIN_TITLE, L.INFO_TITLE, L.HELP_TITLE):
        questions.tree(reader.window(title))
    expect(not questions.faults, "wrong answers:\n  " + "\n  ".join(questions.faults))
    print(f"e2e: {questions.calls} questions answered", flush=True)
    table.wait_sensitive("3. Next Race", 60)
    reader.press(table.control("3. Next Race", "push button"))
    table.wait_sensitive("1. Place Bets")


def check_extents_at_ratio_two(session, game_path, log):
    """At device-pixel ratio 2 every button still lies at its layout box within
    the window, both read from the same bus in the same units."""
    game = session.spawn("env", "QT_SCALE_FACTOR=2", game_path, output=log)
    try:
        reader = Reader(session, "whiskerdash")
        frame = reader.window(L.MAIN_TITLE)
        frame_x, frame_y, frame_width, _ = reader.extents(frame)
        expect(frame_width == L.MAIN_SIZE[0], f"at ratio 2 the window reads {frame_width} wide, "
               f"expected {L.MAIN_SIZE[0]} in the units of its buttons")
        for name, box in BUTTONS.items():
            x, y, _, _ = reader.extents(reader.find(frame, name, button_role(name)))
            expect(abs(x - frame_x - box.left) <= 1 and abs(y - frame_y - box.top) <= 1,
                   f"at ratio 2 {name!r} lies at {x - frame_x},{y - frame_y} in the window, "
                   f"the layout puts it at {box.left:.0f},{box.top:.0f}")
    finally:
        game.kill()
        game.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True, help="the game's executable")
    parser.add_argument("--tree", required=True, help="where to write the tree the client saw")
    args = parser.parse_args()

    with XSession() as session, open(args.tree + ".log", "w") as log:
        start_buses(session)
        game = session.spawn(args.game, output=log)
        step, table = "start-up", None
        try:
            window = session.settled_window(L.MAIN_TITLE, lambda frame: centred(session, frame),
                                            "centred on the screen with its frame")
            reader = Reader(session, "whiskerdash")
            table = Table(reader, window, reader.window(L.MAIN_TITLE))
            table.seen.append(("At start-up", reader.dump(table.frame)))
            for step, play in (("the buttons", check_buttons), ("a race by actions", race_by_actions),
                               ("a race by keys", race_by_keys), ("every question", ask_every_question)):
                print(f"e2e: {step}", flush=True)
                play(table)
            game.kill()
            game.wait()
            step = "the extents at ratio 2"
            print(f"e2e: {step}", flush=True)
            check_extents_at_ratio_two(session, args.game, log)
        except (CheckFailed, SessionError) as error:
            print(f"e2e: FAILED in {step}: {error}", file=sys.stderr)
            return 1
        finally:
            if table is not None:
                with open(args.tree, "w") as tree:
                    tree.write("\n\n".join(f"{moment}:\n{dump}" for moment, dump in table.seen) + "\n")
            if game.poll() is None:
                game.kill()
                game.wait()
    print(f"e2e: played two races without the screen or the mouse; the tree is in {args.tree}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
