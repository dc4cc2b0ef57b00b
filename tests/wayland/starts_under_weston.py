"""Starts the game under a private headless weston with Qt's Wayland plugin, at
screen ratios 1 and 2, and reads weston's dump of the Wayland protocol to see
that the game maps one top-level window, titled "WDX", with buffers of the
main window's size at that ratio, or of the screen's where the shell makes
it full screen, and opens nothing else; then ends it with
SIGTERM and expects a clean exit, with status 128 + 15. Headless weston offers no way to move a
pointer or press keys from outside, so no race is played here."""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

MAIN_SIZE = (774, 508)
SCREEN = (1280, 1024)
ZOOM_STEPS = (100, 125, 150, 175, 200, 250, 300)


def step_size(percent, ratio):
    """The main window's buffer at a zoom step, rounding halves up as the game does."""
    return tuple(int(side * percent / 100 + 0.5) * ratio for side in MAIN_SIZE)

# After the window shows, the game draws its icon and some pictures ahead of
# play; a window opened by mistake would show within this time.
SETTLE_SECONDS = 1.5


class Failure(Exception):
    pass


def wait_for(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.05)
    raise Failure(f"gave up after {seconds} s waiting for {what}")


class Protocol:
    """What one client asked of the compositor, read from weston's "proto" log
    scope, whose lines read: client 0x... rq interface@id.request(args)."""

    LINE = re.compile(r"\[proto\] client (\S+) (rq|ev) (\w+)@(\d+)\.(\w+)\((.*)\)$")

    def __init__(self, log_path):
        self.log_path = log_path

    def requests(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            for line in log:
                match = self.LINE.search(line.rstrip("\n"))
                if match and match.group(2) == "rq":
                    client, _, interface, number, request, args = match.groups()
                    yield client, f"{interface}@{number}", request, args

    def toplevels(self):
        """Every top-level window asked for, with its client, its wl_surface,
        its title and the sizes of the buffers committed on that surface."""
        surface_of_xdg, windows, buffer_sizes = {}, [], {}
        pending = {}
        for client, target, request, args in self.requests():
            ids = re.findall(r"(\w+@\d+)", args)
            if request == "get_xdg_surface":
                surface_of_xdg[(client, ids[0])] = ids[1]
            elif request == "get_toplevel":
                windows.append({"client": client, "toplevel": ids[0], "title": None,
                                "surface": surface_of_xdg.get((client, target)), "buffers": [], "scale": 1})
            elif request == "set_title":
                for window in windows:
                    if (window["client"], window["toplevel"]) == (client, target):
                        window["title"] = args.strip('"')
            elif request == "create_buffer":
                numbers = [int(n) for n in re.findall(r"(?<![@\w])-?\d+", args)]
                buffer_sizes[(client, ids[0])] = (numbers[1], numbers[2])
            elif request == "attach" and ids:
                pending[(client, target)] = buffer_sizes.get((client, ids[0]))
            elif request == "set_buffer_scale":
                for window in windows:
                    if (window["client"], window["surface"]) == (client, target):
                        window["scale"] = int(args)
            elif request == "commit" and pending.get((client, target)):
                for window in windows:
                    if (window["client"], window["surface"]) == (client, target):
                        window["buffers"].append(pending[(client, target)])
                pending[(client, target)] = None
        return windows

    def popups(self):
        return [args for _, _, request, args in self.requests() if request in ("get_popup", "get_subsurface")]


def start_weston(runtime, socket, ratio, log_path):
    command = ["weston", "--backend=headless-backend.so", "--shell=kiosk-shell.so", f"--socket={socket}",
               f"--width={SCREEN[0] * ratio}", f"--height={SCREEN[1] * ratio}", f"--scale={ratio}",
               f"--log={log_path}", "--logger-scopes=log,proto"]
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    env.pop("WAYLAND_DISPLAY", None)
    weston = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    wait_for(lambda: os.path.exists(os.path.join(runtime, socket)) or weston.poll() is not None, 10,
             "weston's socket")
    if weston.poll() is not None:
        raise Failure(f"weston ended at start with status {weston.returncode}")
    return weston


def check_ratio(game, ratio, scratch):
    runtime = os.path.join(scratch, f"runtime-{ratio}")
    os.mkdir(runtime, 0o700)
    log_path = os.path.join(scratch, f"weston-{ratio}.log")
    socket = f"wayland-test-{ratio}"
    weston = start_weston(runtime, socket, ratio, log_path)
    try:
        env = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "QT_SCALE_FACTOR")}
        env.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")
        # Under the sanitizers, what Mesa's EGL keeps for the life of the process
        # is allocated on paths the fast unwinder cannot walk, so the leak
        # checker could not see that its suppression covers them.
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        player = subprocess.Popen([game], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT)
        protocol = Protocol(log_path)
        size = (MAIN_SIZE[0] * ratio, MAIN_SIZE[1] * ratio)

        def mapped():
            if player.poll() is not None:
                raise Failure(f"the game ended at start with status {player.returncode}")
            return any(window["buffers"] for window in protocol.toplevels())

        try:
            wait_for(mapped, 20, "a top-level window with a buffer")
            time.sleep(SETTLE_SECONDS)
            windows = protocol.toplevels()
            if len(windows) != 1:
                raise Failure(f"expected one top-level window, the game asked for {len(windows)}")
            window = windows[0]
            if window["title"] != "WDX":
                raise Failure(f"the window is titled {window['title']!r}, expected 'WDX'")
            if window["scale"] != ratio:
                raise Failure(f"the window's buffers are at scale {window['scale']}, expected {ratio}")
            # The kiosk shell maximises and makes full screen a window that may
            # grow, even before its first buffer, and the table follows it: at
            # a zoom step or the screen's size. Qt 6.4 takes the headless
            # output's pixels for its size in logical pixels, so at ratio 2 its
            # full screen is twice the screen's size.
            screens = {(SCREEN[0] * ratio * times, SCREEN[1] * ratio * times) for times in (1, ratio)}
            grown = screens | {step_size(percent, ratio) for percent in ZOOM_STEPS}
            if not set(window["buffers"]) <= grown:
                raise Failure(f"the window was shown with buffers {window['buffers']}, expected only {size}, "
                              f"other zoom steps or the screen's size")
            if protocol.popups():
                raise Failure(f"the game opened popups or subsurfaces: {protocol.popups()}")
            player.send_signal(signal.SIGTERM)
            try:
                output, _ = player.communicate(timeout=10)
            except subprocess.TimeoutExpired:
                raise Failure("the game did not end within 10 s of SIGTERM")
            # A clean end on a signal closes every window and exits with 128 plus
            # the signal's number; being killed by it would read as -15 here.
            if player.returncode != 128 + signal.SIGTERM:
                raise Failure(f"the game ended with status {player.returncode} on SIGTERM:\n"
                              + output.decode(errors="replace"))
        finally:
            if player.poll() is None:
                player.kill()
                player.wait()
    finally:
        weston.terminate()
        weston.wait(timeout=10)
    print(f"ratio {ratio}: one window 'WDX' mapped at {size[0]} x {size[1]} (scale {ratio}), "
          "nothing else opened, ended cleanly by SIGTERM")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True)
    args = parser.parse_args()
    for tool in ("weston",):
        if shutil.which(tool) is None:
            print(f"{tool} is missing; scripts/install-deps test installs it", file=sys.stderr)
            return 1
    with tempfile.TemporaryDirectory() as scratch:
        try:
            for ratio in (1, 2):
                check_ratio(os.path.realpath(args.game), ratio, scratch)
        except Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            for name in sorted(os.listdir(scratch)):
                if name.endswith(".log"):
                    with open(os.path.join(scratch, name), errors="replace") as log:
                        print(f"--- last lines of {name}", *log.readlines()[-15:], sep="", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
