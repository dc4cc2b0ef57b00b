#!/usr/bin/env python3
"""Plays one whole game of Whiskerdash in a real X server with real pointer
events, as two players at one mouse would, and checks at every step what the
screen shows. Each step's screenshot is kept in the shots folder."""

import argparse
import os
import random
import sys
import time

import looks as L
from xsession import SessionError, Window, XSession, missing_tools


class CheckFailed(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise CheckFailed(message)


class Play:
    def __init__(self, session, game, shots):
        self.session = session
        self.game = game
        self.shots = shots
        self.count = 0
        self.main = None

    def keep(self, shot, name):
        self.count += 1
        shot.save_png(os.path.join(self.shots, f"{self.count:02d}-{name}.png"))
        return shot

    def shot(self, name):
        return self.keep(self.session.shot(), name)

    def wait_shot(self, name, condition, seconds, what):
        """Takes screenshots until one of them satisfies `condition`."""
        deadline = time.monotonic() + seconds
        while True:
            shot = self.session.shot()
            if condition(shot):
                return self.keep(shot, name)
            if time.monotonic() > deadline:
                self.keep(shot, name + "-timeout")
                raise CheckFailed(f"{what}: not seen within {seconds} s")
            time.sleep(0.1)

    def wait_for_size(self, size, what):
        """Waits until the main window's client area is `size` and takes it
        as the main window; a failure says the size it had."""
        seen = []

        def sized():
            window = Window(self.session, self.main.wid)
            seen[:] = [(window.width, window.height)]
            return window if seen[0] == size else None

        try:
            self.main = self.session.wait_for(sized, 20, what)
        except Exception as error:
            raise type(error)(f"{error}; the window was {seen[0][0]} x {seen[0][1]}") from None
        return self.main

    def click(self, box, double=False):
        self.main.click(*box.centre(), double)

    def lit_share(self, shot, name):
        for kind, boxes in (("big", L.BIG_BUTTONS), ("chip", L.CHIPS), ("pick", L.PICKS)):
            if name in boxes:
                return L.lit_share(self.main, shot, boxes[name], kind)
        raise KeyError(name)

    def lit(self, shot, name):
        return self.lit_share(shot, name) > L.LIT_SHARE

    def expect_lighting(self, shot, lit=(), dim=()):
        for names, wanted in ((lit, True), (dim, False)):
            for name in names:
                expect(self.lit(shot, name) == wanted, f"{name} should be {'lit' if wanted else 'dim'} "
                       f"({self.lit_share(shot, name):.0%} of its face has the lit colour)")

    def runners(self, shot):
        return [L.runner_place(self.main, shot, lane) for lane in range(4)]

    def expect_game_ends(self, cause):
        """The game, told to end by the cause, ends within 10 s with status 0."""
        try:
            status = self.game.wait(10)
        except Exception as error:
            raise CheckFailed(f"the game should end {cause}") from error
        expect(status == 0, f"the game should end with status 0, ended with {status}")


BETTING_CONTROLS = list(L.CHIPS) + list(L.PICKS)
# Each player's stake chip and pick for the race that is played through.
BETS = [("p1b10", "p1r1"), ("p2b50", "p2r3")]


def check_window_hints(window, title, size, main_window, larger=None):
    """Checks a window's title, size and the window manager's hints. A window
    has one fixed size, but for the main window below its largest zoom step,
    which may also be `larger`, the size the window manager maximises it to,
    and only that: the size hints' one step leads from the one to the other."""
    props = window.props()
    expect(f'_NET_WM_NAME(UTF8_STRING) = "{title}"' in props, f"the window's title should be {title!r}")
    expect((window.width, window.height) == size, f"{title}: client area {window.width}x{window.height}, "
           f"expected {size[0]}x{size[1]}")
    largest = larger or size
    sizes = (f"minimum size: {size[0]} by {size[1]}" in props
             and f"maximum size: {largest[0]} by {largest[1]}" in props)
    if larger:
        step = (larger[0] - size[0], larger[1] - size[1])
        sizes = sizes and f"resize increment: {step[0]} by {step[1]}" in props
    expect(sizes, f"{title}: the window should ask for the size {size}"
           + (f" or {larger}" if larger else ", fixed") + f"; its hints: {props}")
    actions = props.split("_NET_WM_ALLOWED_ACTIONS(ATOM) = ", 1)[-1].split("\n", 1)[0]
    expect("_NET_WM_ACTION_CLOSE" in actions, f"{title}: the window should have a close box")
    for action in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ"):
        expect((action in actions) == bool(larger),
               f"{title}: the window manager should {'' if larger else 'not '}offer {action}")
    # The title bar's boxes come from the Motif decoration flags: 0x20 asks for
    # a minimise box, 0x40 for a maximise box.
    motif = props.split("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = ", 1)[-1].split("\n", 1)[0].split(", ")
    decorations = int(motif[2], 16) if len(motif) == 5 and int(motif[0], 16) & 2 else 0x7E
    expect(bool(decorations & 0x40) == main_window,
           f"{title}: a maximise box {'expected' if main_window else 'not expected'}")
    expect(bool(decorations & 0x20) == main_window,
           f"{title}: a minimise box {'expected' if main_window else 'not expected'}")
    # Taskbars list normal windows and leave utility windows out.
    window_type = props.split("_NET_WM_WINDOW_TYPE(ATOM) = ", 1)[-1].split(",", 1)[0].split("\n", 1)[0]
    expected_type = "_NET_WM_WINDOW_TYPE_NORMAL" if main_window else "_NET_WM_WINDOW_TYPE_UTILITY"
    expect(window_type == expected_type, f"{title}: window type {window_type}, expected {expected_type}")
    expect("_NET_WM_STATE_SKIP_TASKBAR" not in props or not main_window, f"{title}: a taskbar button expected")
    return props


def centred(session, frame, within=3):
    left, top, width, height = frame
    return max(abs(left + width / 2 - session.size[0] / 2), abs(top + height / 2 - session.size[1] / 2)) <= within


def start_up(play):
    session = play.session
    play.main = main = session.settled_window(L.MAIN_TITLE, lambda frame: centred(session, frame),
                                              "centred on the screen with its frame")
    props = check_window_hints(main, L.MAIN_TITLE, L.MAIN_SIZE, main_window=True, larger=L.MAIN_LARGEST)
    expect('"whiskerdash"' in props.split("WM_CLASS(STRING) = ", 1)[-1].split("\n", 1)[0],
           "the window class should name the program")
    expect("has an icon" in props, "the window should carry the game's icon")

    shot = play.wait_shot("start", lambda s: play.lit(s, "command1"), 10, "a lit 1. Place Bets")
    play.expect_lighting(shot, lit=["command1"], dim=["command2", "command3"] + BETTING_CONTROLS)
    expect(play.runners(shot) == [None] * 4, "the track should show no runner before the first race")
    expect(not L.shows_text(main, shot, L.WINNER_BOX), "the winner box should be empty")
    expect(not L.marker_rows(main, shot), "the WINNER! marker should be hidden")
    expect(not L.shows_redraw_g(main, shot), "the hidden G should not show")


# Lane 2's roster holds the Phantom Mouse, whose running frame is plain white:
# a phantom runner cannot be seen on the white track, so lane 2 may show none.
PHANTOM_LANE = 1


def seen_or_phantom(places, test):
    return all(test(p) if p is not None else lane == PHANTOM_LANE for lane, p in enumerate(places))


def at_start(place):
    return abs(place - (L.START_LINE + L.RUNNER_WIDTH / 2)) < 300


def at_finish(place):
    return abs(place - (L.FINISH_LINE + L.RUNNER_WIDTH / 2)) < 300


def place_bets(play):
    play.click(L.BIG_BUTTONS["command1"])
    # The runners take their first frames at the animation's next tick, which
    # may come a screenshot after "2. Begin Race" lights.
    shot = play.wait_shot("line-up",
                          lambda s: play.lit(s, "command2") and seen_or_phantom(play.runners(s), at_start), 5,
                          "a lit 2. Begin Race and every runner at the start line")
    play.expect_lighting(shot, lit=["command2"] + BETTING_CONTROLS, dim=["command1", "command3"])

    for player, (chip, pick) in enumerate(BETS, start=1):
        play.click(L.CHIPS[chip])
        play.click(L.PICKS[pick])
        shot = play.wait_shot(f"bet-player{player}",
                              lambda s, p=player: L.shows_text(play.main, s, L.PICK_BOXES[p])
                              and L.shows_text(play.main, s, L.STAKE_BOXES[p]),
                              5, f"player {player}'s pick and stake")


def race(play):
    play.click(L.BIG_BUTTONS["command2"])
    shot = play.wait_shot("race-started", lambda s: not play.lit(s, "command2"), 5, "a dim 2. Begin Race")
    play.expect_lighting(shot, dim=["command1", "command2", "command3"] + BETTING_CONTROLS)
    before = play.runners(shot)
    time.sleep(1.2)
    shot = play.shot("racing")
    after = play.runners(shot)
    moved = [None if a is None or b is None else a - b for a, b in zip(after, before)]
    expect(seen_or_phantom(moved, lambda distance: distance > 150),
           f"every runner should move along its lane, from {before} to {after}")

    shot = play.wait_shot("finished", lambda s: play.lit(s, "command3"), 30, "a lit 3. Next Race")
    play.expect_lighting(shot, lit=["command3"], dim=["command1", "command2"] + BETTING_CONTROLS)
    places = play.runners(shot)
    expect(seen_or_phantom(places, at_finish), f"every runner should stand at the finish line, found {places}")
    expect(L.shows_text(play.main, shot, L.WINNER_BOX), "the winner box should show the winning lane")
    check_marker_blinks(play)


def check_marker_blinks(play):
    """The marker blinks on the winner's row: seen there in some shots, gone in
    others. It blinks until the next race is called, so the look goes on while
    either is unseen. A shot takes long on a loaded machine, and shots a
    whole number of blinks apart would find the marker in the same phase every
    time: the pause between them varies."""
    rows_seen, hidden_seen = set(), False
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline and not (rows_seen and hidden_seen):
        shot = play.session.shot()
        rows = L.marker_rows(play.main, shot)
        if rows:
            if not rows_seen:
                play.keep(shot, "winner-marker")
            rows_seen.update(rows)
        else:
            hidden_seen = True
        time.sleep(random.uniform(0.02, 0.3))
    expect(len(rows_seen) == 1, f"the WINNER! marker should show on one row, seen on {sorted(rows_seen)}")
    expect(hidden_seen, "the WINNER! marker should blink")


def next_race(play):
    play.click(L.BIG_BUTTONS["command3"])
    shot = play.wait_shot("settled", lambda s: play.lit(s, "command1"), 5, "a lit 1. Place Bets")
    play.expect_lighting(shot, lit=["command1"], dim=["command2", "command3"] + BETTING_CONTROLS)
    expect(play.runners(shot) == [None] * 4, "the runners should leave the track")
    expect(not L.marker_rows(play.main, shot), "the WINNER! marker should be hidden")
    for box in [L.WINNER_BOX, *L.PICK_BOXES.values(), *L.STAKE_BOXES.values()]:
        expect(not L.shows_text(play.main, shot, box), "the winner, picks and stakes should be cleared")


def about_window(play):
    play.click(L.INFO_CAPTION)
    info = play.session.find_window(L.INFO_TITLE)
    check_window_hints(info, L.INFO_TITLE, L.INFO_SIZE, main_window=False)
    # A window is found once it is mapped, and it may be painted a moment later.
    shot = play.wait_shot("about-window",
                          lambda s: L.share(L.INFO_PANEL.inset(4).pixels(info, s),
                                            lambda p: L.near(p, (64, 64, 64), 8)) > 0.5,
                          5, "the about window's dark grey panel")
    expect(L.share(info.region(shot, 0, 0, info.width, info.height), lambda p: p == (0, 0, 0)) > 0.4,
           "the about window should have a black ground")

    info.click(*L.INFO_HOT_SPOT.centre(), double=True)
    info.click(*L.INFO_CLOSE.centre())
    play.session.window_gone(L.INFO_TITLE)
    play.wait_shot("redraw-revealed", lambda s: L.shows_redraw_g(play.main, s), 5,
                   "the G revealed by the about window's hot spot")


def help_window(play):
    play.click(L.HELP_CAPTION)
    help_ = play.session.find_window(L.HELP_TITLE)
    check_window_hints(help_, L.HELP_TITLE, L.HELP_SIZE, main_window=False)

    def band_shown(shot, band, colour):
        return L.share(band.inset(6).pixels(help_, shot), lambda p: L.near(p, colour, 8)) > 0.3

    # The whole window is painted at once, so its first band tells that it is.
    _, first_band, first_colour = L.HELP_BANDS[0]
    shot = play.wait_shot("help-window", lambda s: band_shown(s, first_band, first_colour), 5,
                          "the help window's first band")
    for name, band, colour in L.HELP_BANDS:
        expect(band_shown(shot, band, colour), f"the help window should show its {name} band")
    # Its title bar's close box, asked of the window manager for this window:
    # Alt+F4 would close whichever window has the focus by the time it comes.
    play.session.run("wmctrl", "-i", "-c", help_.wid)
    play.session.window_gone(L.HELP_TITLE)


def redraw_with_g(play):
    """G lights "1. Place Bets" in the middle of the betting, and the players can
    draw a fresh line-up with it."""
    play.click(L.BIG_BUTTONS["command1"])
    play.wait_shot("second-line-up", lambda s: play.lit(s, "command2") and not play.lit(s, "command1"), 5,
                   "the second line-up")
    play.main.click(*L.REDRAW_G_OVER_PLACE_BETS)
    shot = play.wait_shot("redraw-lit", lambda s: play.lit(s, "command1"), 5, "1. Place Bets lit by G")
    play.expect_lighting(shot, lit=["command1", "command2"] + BETTING_CONTROLS, dim=["command3"])
    play.click(L.BIG_BUTTONS["command1"])
    shot = play.wait_shot("redrawn", lambda s: not play.lit(s, "command1"), 5, "the fresh line-up")
    play.expect_lighting(shot, lit=["command2"] + BETTING_CONTROLS, dim=["command1", "command3"])
    places = play.runners(shot)
    expect(seen_or_phantom(places, at_start), f"every runner should stand at the start line, found {places}")


def exit_game(play):
    play.click(L.EXIT_PICTURE)
    play.expect_game_ends("when EXIT is clicked")
    play.session.window_gone(L.MAIN_TITLE)


STEPS = [start_up, place_bets, race, next_race, about_window, help_window, redraw_with_g, exit_game]


def run(games, description, name, done, before=None):
    """Plays each of `games`, a list of (environment, steps) or (environment,
    steps, screen), in a fresh X session with that environment added, on a
    screen of 1280 x 1024 without a panel unless `screen` says otherwise as
    (width, height) or (width, height, top panel), keeping a screenshot of
    each step numbered across them all; the exit status for the test.
    `before`, given the session, starts what the game needs beside it."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--game", required=True, help="the game's executable")
    parser.add_argument("--shots", required=True, help="the folder for the screenshots of each step")
    args = parser.parse_args()

    missing = missing_tools()
    if missing:
        print(f"{name}: cannot play without {', '.join(missing)}; "
              "install the test packages with scripts/install-deps test", file=sys.stderr)
        return 1
    os.makedirs(args.shots, exist_ok=True)
    for old in os.listdir(args.shots):
        os.remove(os.path.join(args.shots, old))

    count = 0
    for extra_env, steps, *screen in games:
        with XSession(*screen[0]) if screen else XSession() as session, \
                open(os.path.join(args.shots, "game.log"), "a") as log:
            session.env.update(extra_env)
            if before:
                before(session)
            game = session.spawn(args.game, output=log)
            play = Play(session, game, args.shots)
            play.count = count
            try:
                for step in steps:
                    print(f"{name}: {step.__name__.replace('_', ' ')}", flush=True)
                    step(play)
            except (CheckFailed, SessionError) as error:
                play.keep(session.shot(), "failed")
                print(f"{name}: FAILED in {step.__name__}: {error}", file=sys.stderr)
                print(f"{name}: screenshots in {args.shots}", file=sys.stderr)
                return 1
            finally:
                count = play.count
                if game.poll() is None:
                    game.kill()
                    game.wait()
    print(f"{name}: {done}; screenshots in {args.shots}")
    return 0


def main():
    return run([({}, STEPS)], __doc__, "e2e", "played a whole game")


if __name__ == "__main__":
    sys.exit(main())
