"""The real game under a private X server, going wrong from the outside: every
way out in every phase, signals, a display that dies, missing fonts, and a
watch on the files and sockets it touches. Run one check by name:

    process_faults.py --game build/whiskerdash exit-paths
"""

import argparse
import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import looks as L  # noqa: E402
from play_game import CheckFailed, Play, centred, expect  # noqa: E402
from xsession import SessionError, XSession, missing_tools  # noqa: E402

EXIT_WAIT = 5
RACE_WAIT = 30
CORE_LIMIT = 64 << 20


class Game:
    """One run of the game in a session, its output kept for the report."""

    def __init__(self, session, path, scratch, env=None, wrapper=()):
        self.session = session
        self.log = open(os.path.join(scratch, "game.log"), "w+")
        self.process = session.spawn(*wrapper, path, env=env, output=self.log, cwd=scratch)
        self.play = Play(session, self.process, scratch)
        self.play.main = session.settled_window(L.MAIN_TITLE, lambda frame: centred(session, frame),
                                                "centred on the screen with its frame")

    def output(self):
        self.log.seek(0)
        return self.log.read()

    def wait(self, seconds, what):
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise CheckFailed(f"{what}: the game still ran after {seconds} s")

    def click(self, box, double=False):
        self.play.click(box, double)

    def wait_lit(self, name, seconds):
        self.play.wait_shot(name, lambda shot: self.play.lit(shot, name), seconds, f"a lit {name}")


def place_bets(game):
    game.click(L.BIG_BUTTONS["command1"])
    game.wait_lit("command2", 5)
    game.click(L.CHIPS["p1b10"])
    game.click(L.PICKS["p1r2"])


def begin_race(game):
    place_bets(game)
    game.click(L.BIG_BUTTONS["command2"])
    time.sleep(0.5)


def finish_race(game):
    begin_race(game)
    game.wait_lit("command3", RACE_WAIT)


def settle_race(game):
    finish_race(game)
    game.click(L.BIG_BUTTONS["command3"])
    game.wait_lit("command1", 5)


PHASES = {
    "before the first race": lambda game: None,
    "betting": place_bets,
    "racing": begin_race,
    "finished": finish_race,
    "settled": settle_race,
}


def open_side_windows(game, hide):
    """Opens the about and help windows and waits until each has come in front:
    the game asks for that once the window is shown, and a request still on its
    way would take the front from the main window after it was given back."""
    session = game.session
    opened = []
    for caption, title, close in ((L.INFO_CAPTION, L.INFO_TITLE, L.INFO_CLOSE),
                                  (L.HELP_CAPTION, L.HELP_TITLE, L.HELP_CLOSE)):
        game.click(caption)
        window = session.find_window(title)
        session.wait_for(lambda w=window: session.is_active(w), 10, f"{title!r} to come in front")
        opened.append((window, close))
    if hide:
        for window, close in opened:
            window.click(*close.centre())


def press_exit(game):
    game.click(L.EXIT_PICTURE)


def close_box(game):
    """Asks the window manager to close the main window, as its close box
    does: Alt+F4 would close whichever window has the focus, which a side
    window just shown may take from the main window after the key was sent."""
    game.session.run("wmctrl", "-i", "-c", game.play.main.wid)


def check_exit_paths(session, path, scratch):
    """EXIT and the close box end the game at once with status 0, in every
    phase, with the side windows shut, open or hidden."""
    sides = ["shut", "open", "hidden"]
    for number, (phase, reach) in enumerate(PHASES.items()):
        for way, end in (("EXIT", press_exit), ("the close box", close_box)):
            side = sides[number % len(sides)] if way == "EXIT" else sides[(number + 1) % len(sides)]
            what = f"{way} while {phase}, side windows {side}"
            print(f"faults: {what}", flush=True)
            game = Game(session, path, scratch)
            reach(game)
            if side != "shut":
                open_side_windows(game, hide=side == "hidden")
            end(game)
            status = game.wait(EXIT_WAIT, what)
            expect(status == 0, f"{what}: status {status}, expected 0; output: {game.output()}")
            session.window_gone(L.MAIN_TITLE)


def check_signals(session, path, scratch):
    """SIGTERM, SIGINT, SIGHUP (a closed terminal) and SIGQUIT close every
    window and end the game with 128 plus the signal's number, mid-race and
    with the side windows open, where no core file is allowed; where one is,
    QUIT stops the game at once by the signal itself, for the core."""
    no_core = resource.getrlimit(resource.RLIMIT_CORE)
    cases = [(number, 0) for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGQUIT)]
    if no_core[1] != 0:
        # Enough for the signal to be seen; the core itself is not read.
        cases.append((signal.SIGQUIT, CORE_LIMIT if no_core[1] == resource.RLIM_INFINITY
                      else min(CORE_LIMIT, no_core[1])))
    for number, core in cases:
        what = f"{number.name} during a race" + (", cores allowed" if core else "")
        print(f"faults: {what}", flush=True)
        resource.setrlimit(resource.RLIMIT_CORE, (core, no_core[1]))
        # The address sanitizer turns cores off at start unless told not to.
        env = dict(session.env, ASAN_OPTIONS=session.env.get("ASAN_OPTIONS", "") + ":disable_coredump=0")
        try:
            game = Game(session, path, scratch, env=env if core else None)
        finally:
            resource.setrlimit(resource.RLIMIT_CORE, no_core)
        begin_race(game)
        open_side_windows(game, hide=False)
        game.process.send_signal(number)
        status = game.wait(EXIT_WAIT, what)
        wanted = -number if core else 128 + number
        expect(status == wanted, f"{what}: status {status}, expected {wanted}; output: {game.output()}")
        session.window_gone(L.MAIN_TITLE)


def check_display_lost(session, path, scratch):
    """When the X server dies mid-race the game says so and ends with a
    failing status, without hanging or aborting."""
    game = Game(session, path, scratch)
    begin_race(game)
    server = session.processes[0]
    server.kill()
    server.wait()
    status = game.wait(10, "the display went away")
    output = game.output()
    expect(status > 0, f"status {status} when the display went away, expected a failing status "
           f"and no signal; output: {output}")
    expect("X11 connection broke" in output, f"no message about the lost display; output: {output}")


def check_missing_fonts(session, path, scratch):
    """With no fonts at all the game says so once, truthfully, plays on with
    what it has and ends normally."""
    config = os.path.join(scratch, "no-fonts.conf")
    with open(config, "w") as out:
        out.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig></fontconfig>\n')
    env = dict(session.env, FONTCONFIG_FILE=config, XDG_CACHE_HOME=os.path.join(scratch, "cache"))
    game = Game(session, path, scratch, env=env)
    place_bets(game)
    press_exit(game)
    status = game.wait(EXIT_WAIT, "EXIT without fonts")
    output = game.output()
    expect(status == 0, f"status {status} without fonts, expected 0; output: {output}")
    lines = [line for line in output.splitlines() if "whiskerdash" in line]
    expect(len(lines) == 1 and "no font was found" in lines[0] and "cannot be drawn" in lines[0],
           f"expected one line saying no font was found, got: {output}")


# What libraries write on the game's behalf: fontconfig's cache, Mesa's shader
# cache and the X authority lock. None of it is the game's own.
SYSTEM_WRITES = re.compile(r"/(fontconfig|mesa_shader_cache|mesa)/|\.X.*-lock|/\.Xauthority")


# The X server, and the C library's name-service cache, which it asks when the
# user's home is looked up.
SYSTEM_SOCKETS = re.compile(r'sun_path=@?"(/tmp/\.X11-unix/X\d+|/var/run/nscd/socket|/run/nscd/socket)"')


def check_no_files_or_sockets(session, path, scratch):
    """A whole race writes no file in the home or working folder and connects
    no socket but the X server's."""
    home = os.path.join(scratch, "home")
    work = os.path.join(scratch, "work")
    for folder in (home, work, os.path.join(scratch, "run")):
        os.makedirs(folder, mode=0o700)
    trace = os.path.join(scratch, "strace.log")
    env = dict(session.env, HOME=home, XDG_RUNTIME_DIR=os.path.join(scratch, "run"))
    # The sanitizers' leak checker cannot run under a tracer; the sanitizer
    # build checks leaks in every other test.
    env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    for name in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"):
        env.pop(name, None)
    wrapper = ("strace", "-f", "-qq", "-o", trace, "-e", "trace=open,openat,creat,connect,rename,mkdir,unlink")
    game = Game(session, path, work, env=env, wrapper=wrapper)
    settle_race(game)
    press_exit(game)
    status = game.wait(EXIT_WAIT * 2, "EXIT under strace")
    expect(status == 0, f"status {status} under strace; output: {game.output()}")

    written, sockets, allowed, traced = [], [], [], 0
    with open(trace) as calls:
        for call in calls:
            traced += 1
            opened = re.search(r'(?:open|openat|creat|rename|mkdir|unlink)\((?:[^,]*, )?"([^"]+)"', call)
            if opened and "= -1" not in call:
                target = os.path.abspath(os.path.join(work, opened.group(1)))
                writes = not re.search(r"\bopen", call) or re.search(r"O_WRONLY|O_RDWR|O_CREAT", call)
                mine = target.startswith(home + os.sep) or target.startswith(work + os.sep)
                if writes and mine:
                    (allowed if SYSTEM_WRITES.search(target) else written).append(call.strip())
            if " connect(" in call or call.split(" ", 1)[-1].startswith("connect("):
                if SYSTEM_SOCKETS.search(call):
                    continue
                sockets.append(call.strip())
    print(f"faults: {traced} calls traced; {len(allowed)} writes by the system's libraries allowed", flush=True)
    for call in allowed:
        print(f"  allowed: {call}")
    expect(not written, "the game wrote files:\n  " + "\n  ".join(written))
    expect(not sockets, "the game connected sockets other than the X server's:\n  " + "\n  ".join(sockets))


CHECKS = {
    "exit-paths": check_exit_paths,
    "signals": check_signals,
    "display-lost": check_display_lost,
    "missing-fonts": check_missing_fonts,
    "no-files-or-sockets": check_no_files_or_sockets,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True, help="the game's executable")
    parser.add_argument("check", choices=CHECKS)
    args = parser.parse_args()
    tools = missing_tools() + ([] if shutil.which("strace") else ["strace"])
    if tools:
        print(f"faults: cannot run without {', '.join(tools)}; "
              "install the test packages with scripts/install-deps test", file=sys.stderr)
        return 1
    with tempfile.TemporaryDirectory(prefix="whiskerdash-faults-") as scratch, XSession() as session:
        try:
            CHECKS[args.check](session, os.path.abspath(args.game), scratch)
        except (CheckFailed, SessionError) as error:
            print(f"faults: FAILED {args.check}: {error}", file=sys.stderr)
            return 1
    print(f"faults: {args.check} ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
