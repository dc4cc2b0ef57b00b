#!/usr/bin/python3
"""Plays one whole race of Whiskerdash and visits both side windows with the
keyboard alone, with Debian's Orca screen reader running beside the game, and
checks what Orca says at every step, read from the SPEECH OUTPUT lines of its
debug log: the window and its focus for a game started before Orca and the
desktop's accessibility bus, the line-up, a pick button with its
rat and odds, a stake and a pick confirmed, a dim button's key refused, the
race off, the winner, the focus on "3. Next Race" as it lights, where am I
on "3. Next Race" lit and dim, the focus coming back to it dim said to be
unavailable once, the table's texts with their values, each
player's result and purse, a chip too large for a purse refused with the
purse, each side window read as a dialog as it opens (the help's rules with
the keys that read the table again), its focus and texts, the focus spoken
again after Escape, and keypad Enter pressing nothing; last, the window and
its focus for a game started on a desktop bus that answers late, so that its
accessibility bridge comes up after its window. Orca's whole log is written
to the given file."""

import argparse
import re
import shutil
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
# How long a player leans on a key, long enough for the keyboard to repeat it.
HOLD_SECONDS = 1.5


class Player:
    """Keys sent to a window of the game, and what Orca says after each; the
    keys that play are counted, those of Orca's own reviews are not."""

    def __init__(self, session, orca, reader):
        self.session = session
        self.orca = orca
        self.reader = reader
        self.window = None
        self.keys = 0

    def key(self, *keys, review=False):
        """Sends keys and returns the mark after which Orca's answer comes."""
        mark = self.orca.mark()
        if not review:
            self.keys += len(keys)
        self.session.key(self.window, *keys)
        return mark

    def hold(self, key, seconds):
        """Holds a key down for as long as a player does who leans on it, so
        that the keyboard repeats it, and returns the mark before it."""
        mark = self.orca.mark()
        self.keys += 1
        self.session.hold_key(self.window, key, seconds)
        return mark

    def hears(self, test, what, since, seconds=SPEECH_SECONDS):
        said = self.orca.wait_speech(test, since, seconds, what)
        print(f"e2e: Orca said {said!r}", flush=True)
        return said

    def press(self, keys, test, what, seconds=SPEECH_SECONDS, review=False):
        return self.hears(test, what, self.key(keys, review=review), seconds)

    def focus_after(self, mark):
        """The name of the control Orca presents as the focus after `mark`:
        a push button in one utterance, a radio button's name in the one
        before its state and role."""
        said = self.hears(BUTTON.search, "the next button", mark)
        if " push button" in said:
            return said[:said.rindex(" push button")]
        spoken = self.orca.since(mark)
        return spoken[spoken.index(said) - 1].rstrip(".")

    def tab_to(self, name, limit=40):
        """Tabs until Orca speaks the button whose name begins with `name`,
        or one of its group (a player's chips, a player's picks), and then
        goes through the group with the right arrow."""
        key = "Tab"
        for _ in range(limit):
            said = self.focus_after(self.key(key))
            if said.startswith(name):
                return said
            key = "Right" if L.group_of(name) and L.group_of(said) == L.group_of(name) else "Tab"
        raise CheckFailed(f"Tab never reached {name!r}")

    def choose(self, name, confirmed):
        """Tabs to a chip or a pick button and presses it: Orca says it is
        selected, and the press confirmed."""
        self.tab_to(name)
        mark = self.key("space")
        self.hears(lambda s: s.strip() == "selected", f"{name} read as selected", mark)
        self.hears(confirmed, f"{name} confirmed", mark)

    def flat_review_says_all(self, what):
        """Reads the whole window with flat review's say-all (the keypad's
        plus, twice) and returns every line Orca spoke."""
        mark = self.key("KP_Add", "KP_Add", review=True)
        self.hears(lambda s: True, what, mark)
        # Flat review speaks the window line by line at once; the key after it
        # is echoed only once every line before it was spoken.
        self.press("x", lambda s: s.strip() == "x", "the echo of a key after the review", review=True)
        return self.orca.since(mark)


# How many races at most the test plays, each player staking $100, until a
# purse falls below $100: one each but when both players' rat won before.
EXTRA_RACES = 8

# A line of the race that names the lane in front.
LEADS = re.compile(r"notification (Lane \d (leads|takes the lead|is nearly home|closes in on lane \d)|Lanes \d and \d level)")

# What Orca says last of a button that takes the focus.
# A push button ends with its key, if it has one.
BUTTON = re.compile(r"(push button( \S+)?\.|radio button)$")
# What Orca's where am I says of a push button: its name, role and key, and
# the button's description.
BUTTON_ASKED = re.compile(r" push button( \S+)?( [^.]+)?\.$")


def opening(player, since):
    player.hears(f"{L.MAIN_TITLE} frame", "the game's window", since)
    player.hears("1. Place Bets push button", "the focus on 1. Place Bets at the start", since)


def line_up(player, race_number):
    said = player.press("1", f"Race {race_number} line-up:", "the line-up after 1. Place Bets")
    lanes = re.findall(r"lane (\d), ([^,;]+), (\d+) to 1", said)
    expect([lane for lane, _, _ in lanes] == ["1", "2", "3", "4"],
           f"the line-up should name every lane's rat and odds, Orca said {said!r}")
    return {int(lane): (rat, int(odds)) for lane, rat, odds in lanes}


def quick_bets(player, lanes):
    """Both players stake the first chip on the first rat, each a Tab and a
    Space: Tab enters a group of choices at its first."""
    player.press("Tab", "2. Begin Race push button", "the focus on 2. Begin Race")
    for number in (1, 2):
        expect(player.focus_after(player.key("Tab")) == f"Player {number}: $1 chip", f"Tab to player {number}'s chips")
        mark = player.key("space")
        player.hears(lambda s: s.strip() == "selected", f"player {number}'s $1 chip read as selected", mark)
        player.hears(f"Player {number} stake $1", f"player {number}'s stake confirmed", mark)
        expect(player.focus_after(player.key("Tab")).startswith(f"Player {number}: pick rat 1, {lanes[1][0]}"),
               f"Tab to player {number}'s picks")
        player.press("space", f"Player {number} pick: rat 1, {lanes[1][0]}", f"player {number}'s pick confirmed")


def careful_bets(player, lanes):
    """Player 1 stakes $100 on rat 1 and Player 2 $100 on rat 2, with a look at
    keypad Enter, the arrows and a chosen chip refused on the way; one of them
    loses, and the loser's purse drops below $100 unless rat 1 won the first
    race."""
    player.tab_to("Player 1: $10 chip")
    mark = player.key("KP_Enter", review=True)
    player.hears("Player 1: $10 chip", "keypad Enter's where am I", mark)
    # A key reaches the game after keypad Enter: once the focus it moves is
    # spoken, a press by keypad Enter would have shown in the stake.
    expect(player.focus_after(player.key("Right")) == "Player 1: $50 chip", "the right arrow to the $50 chip")
    stake = player.reader.value(player.reader.find(player.frame, "Player 1 stake", "label"), "Player 1 stake")
    expect(stake == "", f"keypad Enter must press nothing, yet the stake reads {stake!r}")
    expect(player.focus_after(player.key("Left")) == "Player 1: $10 chip", "the left arrow back to the $10 chip")
    mark = player.key("space")
    player.hears(lambda s: s.strip() == "selected", "the $10 chip read as selected", mark)
    player.hears("Player 1 stake $10", "the stake confirmed", mark)
    player.press("space", "Player 1: $10 chip is chosen already", "the chosen chip refused with its reason")
    player.choose("Player 1: $100 chip", "Player 1 stake $100")
    rat, odds = lanes[1]
    said = player.tab_to("Player 1: pick rat 1")
    expect(said == f"Player 1: pick rat 1, {rat}, {odds} to 1",
           f"the pick button should say whom it picks at what odds, Orca said {said!r}")
    player.press("space", f"Player 1 pick: rat 1, {rat}", "the pick confirmed")
    big_bets(player, lanes, first=False)


def big_bets(player, lanes, first=True):
    """Player 1 (unless not `first`) stakes $100 on rat 1 and Player 2 $100
    on rat 2."""
    for number in (1, 2) if first else (2,):
        player.choose(f"Player {number}: $100 chip", f"Player {number} stake $100")
        player.choose(f"Player {number}: pick rat {number}", f"Player {number} pick: rat {number}, {lanes[number][0]}")


def race(player, lanes, race_number, look_away):
    """Starts the race by holding "2" and hears it told, the winner and the
    order at the line; with `look_away`, first hears "3" refused and moves
    the focus off the big buttons, so that "3. Next Race" is said to be
    ready with the focus elsewhere."""
    if look_away:
        player.press("3", "3. Next Race is not available yet", "a dim button's key refused")
    mark = player.hold("2", HOLD_SECONDS)
    off = f"Race {race_number} is off"
    player.hears(off, "the race off", mark)
    if look_away:
        # The echo of a key after the hold comes once every repeat of "2" has
        # been taken: none of them may have been refused.
        player.press("Tab", "WDX info... push button", "the focus on WDX info... during the race")
        refused = [s for s in player.orca.since(mark) if "not available" in s]
        expect(not refused, f"a held 2 should press once and say nothing more, Orca said {refused}")
    said = player.hears(re.compile(r"Winner: lane \d, ").search, "the winner", mark, RACE_SECONDS)
    winner = int(re.search(r"lane (\d)", said).group(1))
    spoken = player.orca.since(mark)
    told = [s for s in spoken[:spoken.index(said)] if LEADS.search(s)]
    expect(len(told) >= 2, f"the race should be told between the off and the winner, Orca said {told}")
    # Orca ends a sentence with a full stop unless it ends with one already, as
    # "Vomit Jr." does.
    expect(said.rstrip(".").endswith(f"Winner: lane {winner}, {lanes[winner][0]}".rstrip(".")),
           f"the winner should name the lane's rat, Orca said {said!r}")
    if not look_away:
        player.hears("3. Next Race push button", "the focus on 3. Next Race as it lights", mark, RACE_SECONDS)
    player.hears("3. Next Race is ready", "3. Next Race said to be ready", mark, RACE_SECONDS)
    player.hears(re.compile(r"At the line: (lane \d, ){3}lane \d").search, "the order at the line", mark)
    if not look_away:
        refused = [s for s in player.orca.since(mark) if "not available" in s]
        expect(not refused, f"a held 2 should press once and say nothing more, Orca said {refused}")
    offs = [s for s in player.orca.since(mark) if off in s]
    expect(len(offs) == 1, f"a held 2 should start the race once, Orca said {offs}")
    return winner


def where_am_i(player, what):
    """Orca's where am I (keypad Enter) and its detailed where am I (keypad
    Enter twice) on the focus, each after a key that resets Orca's count of
    presses; returns every answer, one a press, the last the detailed one,
    all heard before the next key can change what they read."""
    answers = []
    for presses in (("KP_Enter",), ("KP_Enter", "KP_Enter")):
        player.press("x", lambda s: s.strip() == "x", "the echo of a key before where am I", review=True)
        mark = player.key(*presses, review=True)
        for press in range(1, len(presses) + 1):
            said = player.hears(BUTTON_ASKED.search, f"where am I on {what}, press {press}", mark)
            mark += player.orca.since(mark).index(said) + 1
            answers.append(said)
    return answers


def next_race_asked(player, lit):
    """Where am I on "3. Next Race" says that it is not available yet while it
    is dim, and only then."""
    for said in where_am_i(player, f"the {'lit' if lit else 'dim'} 3. Next Race"):
        expect(said.startswith("3. Next Race push button"), f"where am I should name 3. Next Race, Orca said {said!r}")
        expect(("not available yet" in said) != lit,
               f"where am I should say that 3. Next Race is not available yet only while it is dim, "
               f"Orca said {said!r} with it {'lit' if lit else 'dim'}")


def dim_focus_arrives(player):
    """The window comes back to the front with its focus on the dim "3. Next
    Race", after the help window: Orca says once that it is unavailable, by
    its state, and where am I still says so."""
    main = player.window
    mark = player.key("F1", review=True)
    player.hears("close. push button", "the focus on close. in the help window", mark)
    player.window = player.session.find_window(L.HELP_TITLE)
    mark = player.key("Escape", review=True)
    player.window = main
    said = player.hears("3. Next Race push button", "the focus back on the dim 3. Next Race", mark)
    expect("grayed" in said and "not available" not in said,
           f"the focus coming to the dim 3. Next Race should say once that it is unavailable, Orca said {said!r}")
    next_race_asked(player, lit=False)


def review_after_race(player, lanes, winner, purses):
    review = " | ".join(player.flat_review_says_all("flat review of the table"))
    rat, odds = lanes[1]
    for text in (f"Player I ${purses[0] - 100}", f"Player II ${purses[1] - 100}", "YOUR RAT 1 YOUR BET $100",
                 f"Lane 1 rat: {rat}", f"Lane 1 odds: {odds} to 1", f"WINNER: lane {winner}", "RACE # 2",
                 "3. Next Race"):
        expect(text in review, f"flat review of the table should read {text!r}, read {review!r}")
    # Each word beside a figure reads once, in the figure's text; a figure
    # beside its caption reads as drawn, without the name the caption says;
    # and the news, which the table does not draw, is not read as a line.
    for text in ("to 1 to 1", "$ Player", "WINNER: Winner", "RACE # Race number", "Player I Player 1",
                 "Player II Player 2", "YOUR RAT Player", "YOUR BET Player", "At the line", "is ready"):
        expect(text not in review, f"flat review of the table should not read {text!r}, read {review!r}")


def result(player_number, lanes, pick, stake, purse, winner):
    if winner == pick:
        won = stake * lanes[pick][1]
        return f"Player {player_number} wins ${won}, purse ${purse - stake + won}", purse - stake + won
    return f"Player {player_number} loses ${stake}, purse ${purse - stake}", purse - stake


def settle(player, lanes, winner, bets, purses):
    """Presses "3" and hears each player's result and purse; returns the purses."""
    said = player.press("3", "Player 1 ", "each player's result and purse")
    results = [result(number, lanes, pick, stake, purses[number - 1], winner)
               for number, (pick, stake) in enumerate(bets, 1)]
    expected = f"notification {results[0][0]}; {results[1][0]}; 1. Place Bets is ready."
    expect(said == expected, f"after 3. Next Race Orca should say {expected!r}, said {said!r}")
    return [purse for _, purse in results]


def chip_over_purse(player, purses, race_number):
    """Races with both players staking $100 until a purse falls below $100,
    then has that player press the $100 chip: it is refused with the purse.
    Returns the number of the race whose line-up is out, and the purses."""
    for _ in range(EXTRA_RACES):
        lanes = line_up(player, race_number)
        if min(purses) < 100:
            break
        big_bets(player, lanes)
        winner = race(player, lanes, race_number, look_away=False)
        purses = settle(player, lanes, winner, [(1, 100), (2, 100)], purses)
        race_number += 1
    else:
        raise CheckFailed(f"after {EXTRA_RACES} races at $100 each, the purses still stand at {purses}")
    number = purses.index(min(purses)) + 1
    player.tab_to(f"Player {number}: $100 chip")
    player.press("space", f"notification Player {number} has ${purses[number - 1]}.",
                 f"the $100 chip refused with player {number}'s purse")
    return race_number, purses


def side_window(player, caption, title, opening, texts):
    """Opens a side window by its caption and hears it read as a dialog is:
    its title, then the `opening` texts in that order, then its focus."""
    main = player.window
    player.tab_to(caption)
    mark = player.key("space")
    player.hears(f"{title} dialog", f"the title of {title}", mark)
    for text in opening:
        player.hears(text, f"{title} reading {text!r} as it opens", mark)
    player.hears("close. push button", f"the focus on close. in {title}", mark)
    said = " | ".join(player.orca.since(mark))
    places = [said.find(text) for text in opening]
    expect(places == sorted(places), f"{title} should read {opening} in that order as it opens, Orca said {said!r}")
    print(f"e2e: opening {title}, Orca said {said!r}", flush=True)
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


# What each side window reads as it opens: a screen reader reads the texts of
# three words and more of a dialog that comes to the front, and the help's
# last step goes on to the keys that read the table again.
INFO_OPENING = ["Whiskerdash (Ver 5.0)", "Web address: quillfen.example"]
HELP_OPENING = ["1. Select the rat you think will win.", "2. Select a dollar amout to bet.",
                '3. Press #2 "Begin Race"', "Watch the race!",
                '4. Press #3 "Next Race" to collect your winnings and begin the next race!',
                "L, P and R read the line-up, the purses and the race again, and press nothing",
                "1. A rat with better odds may be more likely to win", "2. Don't be afraid to take a chance!",
                "3. Always be on the look out for the secret rats!"]


def start_game(session, game_path, game_log, bus_address=None):
    """Starts the game as a desktop starts it, with nothing that asks Qt for
    accessibility, and waits for its window to settle."""
    env = {name: value for name, value in session.env.items() if name != "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"}
    if bus_address:
        env["DBUS_SESSION_BUS_ADDRESS"] = bus_address
    game = session.spawn(game_path, env=env, output=game_log)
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
                        step = "the first race, by the fewest keys"
                        player.keys = 0
                        lanes = line_up(player, 1)
                        quick_bets(player, lanes)
                        winner = race(player, lanes, 1, look_away=False)
                        next_race_asked(player, lit=True)
                        purses = settle(player, lanes, winner, [(1, 1), (1, 1)], [200, 200])
                        # The focus stays on the button its own press dimmed.
                        next_race_asked(player, lit=False)
                        dim_focus_arrives(player)
                        print(f"e2e: the first race took {player.keys} keys", flush=True)
                        expect(player.keys <= 12, f"a race with both players betting should take at most 12 keys, "
                               f"took {player.keys}")
                        step = "the second race"
                        lanes = line_up(player, 2)
                        careful_bets(player, lanes)
                        winner = race(player, lanes, 2, look_away=True)
                        review_after_race(player, lanes, winner, purses)
                        purses = settle(player, lanes, winner, [(1, 100), (2, 100)], purses)
                        step = "a chip too large for the purse"
                        race_number, purses = chip_over_purse(player, purses, 3)
                        step = "the read keys and the zoom"
                        player.press("p", f"Player 1 purse ${purses[0]}, stake none, pick none; "
                                     f"Player 2 purse ${purses[1]}", "P reading the purses again")
                        player.press("l", f"notification Race {race_number}; lane 1, ", "L reading the line-up again")
                        player.press("ctrl+plus", "Zoom 125 %", "a zoom step told")
                        player.press("ctrl+0", "Zoom 100 %", "the zoom back at 100 % told")
                        step = "the about window"
                        side_window(player, "WDX info...", L.INFO_TITLE, INFO_OPENING,
                                    ["WHISKERDASH, THE RAT RACING GAME", "Whiskerdash (Ver 5.0)", "quillfen.example"])
                        step = "the help window"
                        side_window(player, "WDX help...", L.HELP_TITLE, HELP_OPENING,
                                    ["1. Select the rat you think will win.", "2. Don't be afraid to take a chance!",
                                     "L, P and R read the line-up", "WHISKERDASH, THE RAT RACING GAME"])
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
