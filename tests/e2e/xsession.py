"""A private X server with a window manager, real pointer and key events, and
screenshots read pixel by pixel, for playing the game as a person would."""

import ctypes
import ctypes.util
import os
import re
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import zlib

# How long openbox may take to manage the screen on a loaded machine.
OPENBOX_WAIT = 120

TOOLS = ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "xdpyinfo", "xwd", "wmctrl")


class SessionError(Exception):
    pass


def stop_group(process, number):
    """Sends a signal to the process group a session's process leads, or to
    the process alone where it leads none."""
    try:
        os.killpg(process.pid, number)
    except (ProcessLookupError, PermissionError):
        if process.poll() is None:
            process.send_signal(number)


def missing_tools():
    return [tool for tool in TOOLS if shutil.which(tool) is None]


def luma(rgb):
    r, g, b = rgb
    return 0.299 * r + 0.587 * g + 0.114 * b


class Shot:
    """One screenshot of the whole screen, decoded from xwd's format."""

    def __init__(self, data):
        fields = struct.unpack(">25I", data[:100])
        header_size, version = fields[0], fields[1]
        if version != 7:
            raise SessionError(f"xwd wrote format {version}, expected 7")
        self.width, self.height = fields[4], fields[5]
        byte_order, bits_per_pixel, self.stride = fields[7], fields[11], fields[12]
        masks, colours = fields[14:17], fields[19]
        if bits_per_pixel not in (24, 32) or masks != (0xFF0000, 0xFF00, 0xFF):
            raise SessionError(f"unexpected xwd pixels: {bits_per_pixel} bits, masks {masks}")
        self.lsb_first = byte_order == 0
        self.step = bits_per_pixel // 8
        start = header_size + 12 * colours
        self.pixels = data[start:start + self.stride * self.height]

    def rgb(self, x, y):
        i = y * self.stride + self.step * x
        if self.lsb_first:
            return self.pixels[i + 2], self.pixels[i + 1], self.pixels[i]
        return tuple(self.pixels[i + self.step - 3:i + self.step])

    def region(self, left, top, width, height):
        """The pixels of a rectangle in screen coordinates, clipped to the screen."""
        x0, y0 = max(0, round(left)), max(0, round(top))
        x1 = min(self.width, round(left + width))
        y1 = min(self.height, round(top + height))
        return [self.rgb(x, y) for y in range(y0, y1) for x in range(x0, x1)]

    def save_png(self, path):
        rows = bytearray()
        for y in range(self.height):
            rows.append(0)
            for x in range(self.width):
                rows.extend(self.rgb(x, y))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                      + chunk(b"IDAT", zlib.compress(bytes(rows), 6)) + chunk(b"IEND", b""))


class Window:
    """A top-level window found on screen; positions are in its client area, in
    the pixels of its layout, which the game's zoom shows `scale` times as large
    from `origin` (the table's corner in full screen)."""

    PROPERTIES = ("WM_NAME", "_NET_WM_NAME", "WM_CLASS", "WM_NORMAL_HINTS", "_NET_WM_WINDOW_TYPE",
                  "_NET_WM_STATE", "_NET_WM_ALLOWED_ACTIONS", "_MOTIF_WM_HINTS")

    def __init__(self, session, wid):
        self.session = session
        self.wid = wid
        info = session.run("xwininfo", "-id", wid)
        self.left = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
        self.top = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))
        self.width = int(re.search(r"Width:\s+(\d+)", info).group(1))
        self.height = int(re.search(r"Height:\s+(\d+)", info).group(1))
        self.mapped = "IsViewable" in info
        self.scale = 1.0
        self.origin = (0, 0)

    def at(self, x, y):
        """Where a point of the layout shows on the screen."""
        return self.left + self.origin[0] + x * self.scale, self.top + self.origin[1] + y * self.scale

    def props(self):
        """The window's title, class, size hints and window manager state; the
        icon is only reported as present, not printed."""
        text = self.session.run("xprop", "-id", self.wid, *self.PROPERTIES)
        icon = self.session.run("xprop", "-id", self.wid, "-len", "8", "_NET_WM_ICON")
        return text + ("has an icon\n" if "_NET_WM_ICON(CARDINAL)" in icon else "")

    def frame(self):
        """The window's frame on the screen, (left, top, width, height), from
        the extents the window manager set; None before it has framed it."""
        extents = self.session.run("xprop", "-id", self.wid, "_NET_FRAME_EXTENTS")
        found = re.search(r"= (\d+), (\d+), (\d+), (\d+)", extents)
        if not found:
            return None
        left, right, top, bottom = map(int, found.groups())
        return (self.left - left, self.top - top, self.width + left + right, self.height + top + bottom)

    def click(self, x, y, double=False):
        self.session.click(*self.at(x, y), double)

    def region(self, shot, left, top, width, height):
        return shot.region(*self.at(left, top), width * self.scale, height * self.scale)


class XSession:
    """Xvfb on a display it picks itself, with openbox managing the windows;
    with `top_panel`, openbox keeps that many pixels along the top of the
    screen free of windows, as a desktop's panel does, and tells the clients
    so in the work area."""

    def __init__(self, width=1280, height=1024, top_panel=0):
        self.size = (width, height)
        self.top_panel = top_panel
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DISPLAY")}
        self.processes = []
        self.openbox_log = None
        self.scratch = tempfile.TemporaryDirectory(prefix="whiskerdash-xsession-")

    def __enter__(self):
        # A session that cannot start takes down what it had started.
        try:
            # An X server resets when its last client leaves, and refuses the
            # clients that come meanwhile: a check of the display that ends
            # before openbox connects would leave openbox without a display.
            number = self.start_server(["Xvfb", "-displayfd", "{fd}", "-noreset", "-screen", "0",
                                        f"{self.size[0]}x{self.size[1]}x24", "-nolisten", "tcp"], "Xvfb")
            self.env["DISPLAY"] = f":{number}"
            # The server names its display once it listens; the session waits
            # until the display answers, while the server lives.
            server = self.processes[0]
            self.wait_for(lambda: server.poll() is not None or self.answers(), OPENBOX_WAIT,
                          f"the display :{number} to answer")
            if server.poll() is not None:
                raise SessionError(f"Xvfb ended with status {server.returncode} after it named :{number}")
            self.openbox_log = open(os.path.join(self.scratch.name, "openbox.log"), "w+")
            openbox = self.spawn("openbox", *self.openbox_options(), output=self.openbox_log)
            # A loaded machine running several X sessions at once can take
            # many seconds to bring openbox up: the wait lasts while openbox
            # lives and ends as soon as it manages the screen.
            self.wait_for(lambda: openbox.poll() is not None
                          or "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run("xprop", "-root"),
                          OPENBOX_WAIT, "openbox to manage the screen")
            if openbox.poll() is not None:
                self.openbox_log.seek(0)
                raise SessionError(f"openbox ended with status {openbox.returncode} as it started: "
                                   f"{self.openbox_log.read().strip()}")
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *_):
        """Ends every process the session started, the game's among them,
        with whatever they started in turn: each runs in a process group of
        its own, which goes with it."""
        for process in reversed(self.processes):
            stop_group(process, signal.SIGTERM)
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                pass
            stop_group(process, signal.SIGKILL)
            process.wait()
        self.processes.clear()
        if self.openbox_log:
            self.openbox_log.close()
        self.scratch.cleanup()

    def answers(self):
        return subprocess.run(["xdpyinfo"], env=self.env, capture_output=True, timeout=30).returncode == 0

    def openbox_options(self):
        if not self.top_panel:
            return []
        config = os.path.join(self.scratch.name, "rc.xml")
        with open(config, "w") as out:
            out.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                      '<openbox_config xmlns="http://openbox.org/3.4/rc">\n'
                      f'  <margins><top>{self.top_panel}</top></margins>\n'
                      '</openbox_config>\n')
        return ["--config-file", config]

    def start_server(self, command, what):
        """Starts a server of the session that tells where it listens by one
        line on a file descriptor, whose number takes the place of "{fd}" in
        `command`, and returns that line."""
        read_end, write_end = os.pipe()
        server = subprocess.Popen([word.replace("{fd}", str(write_end)) for word in command], env=self.env,
                                  pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                  start_new_session=True)
        self.processes.append(server)
        os.close(write_end)
        with os.fdopen(read_end) as lines:
            line = lines.readline().strip()
        if not line:
            raise SessionError(f"{what} did not start")
        return line

    def spawn(self, *command, output=subprocess.DEVNULL, env=None, cwd=None):
        """Starts a process that the session ends with itself, if nothing
        ended it before."""
        return self.adopt(subprocess.Popen(command, env=env or self.env, stdout=output, stderr=output, cwd=cwd,
                                           start_new_session=True))

    def adopt(self, process):
        self.processes.append(process)
        return process

    def run(self, *command):
        done = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=30)
        return done.stdout

    @staticmethod
    def wait_for(condition, seconds, what):
        deadline = time.monotonic() + seconds
        while True:
            result = condition()
            if result:
                return result
            if time.monotonic() > deadline:
                raise SessionError(f"gave up after {seconds} s waiting for {what}")
            time.sleep(0.1)

    def find_window(self, title, seconds=10, visible=True):
        """The one window whose whole title is `title`, once it is on screen."""
        pattern = "^" + re.escape(title) + "$"
        args = ["xdotool", "search"] + (["--onlyvisible"] if visible else []) + ["--name", pattern]

        def found():
            ids = self.run(*args).split()
            return ids[0] if len(ids) == 1 else None

        return Window(self, self.wait_for(found, seconds, f"the window {title!r}"))

    def settled_window(self, title, placed=lambda frame: True, what="", seconds=30):
        """The window whose whole title is `title` once its frame stands still
        where `placed` wants it. The game corrects its window's place at the
        first paint, when the window manager has framed it, so a window found
        at once, or still for a moment before that paint, may yet move."""
        seen = []

        # A loaded machine may take a while to map the window at all, so the
        # whole wait is the window's to come in.
        def settled():
            first = self.find_window(title, seconds)
            time.sleep(0.2)
            second = self.find_window(title, seconds)
            frame = second.frame()
            seen[:] = [frame]
            return second if frame is not None and frame == first.frame() and placed(frame) else None

        try:
            return self.wait_for(settled, seconds, f"the window {title!r} to settle {what}".strip())
        except SessionError as error:
            last = seen[0] if seen else "never read"
            raise SessionError(f"{error}; its frame (left, top, width, height) was last {last}") from None

    def is_active(self, window):
        active = self.run("xdotool", "getactivewindow").strip()
        return bool(active) and int(active) == int(window.wid)

    def window_gone(self, title, seconds=5):
        pattern = "^" + re.escape(title) + "$"
        self.wait_for(lambda: not self.run("xdotool", "search", "--onlyvisible", "--name", pattern).split(),
                      seconds, f"the window {title!r} to leave the screen")

    def pointer(self):
        here = dict(line.split("=", 1) for line in self.run("xdotool", "getmouselocation", "--shell").split())
        return int(here["X"]), int(here["Y"])

    def click(self, x, y, double=False):
        # A synchronous move waits for the pointer to move, which one already
        # at the place never does.
        x, y = round(x), round(y)
        move = [] if self.pointer() == (x, y) else ["mousemove", "--sync", str(x), str(y)]
        repeat = ["--repeat", "2", "--delay", "120"] if double else []
        subprocess.run(["xdotool", *move, "click", *repeat, "1"], env=self.env, check=True, timeout=10)
        time.sleep(0.15)

    def key(self, window, *keys):
        subprocess.run(["xdotool", "windowactivate", "--sync", window.wid, "key", *keys], env=self.env,
                       check=True, timeout=10)

    def destroy_window(self, window):
        """Destroys a window as another X client may, a crashing compositor or
        a careless tool: through Xlib of the standard library's ctypes."""
        xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for name in ("XSync", "XDestroyWindow"):
            getattr(xlib, name).argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        display = xlib.XOpenDisplay(self.env["DISPLAY"].encode())
        if not display:
            raise SessionError(f"cannot open the display {self.env['DISPLAY']} to destroy a window")
        try:
            xlib.XDestroyWindow(display, int(window.wid))
            xlib.XSync(display, 0)
        finally:
            xlib.XCloseDisplay(display)

    def hold_key(self, window, key, seconds):
        """Holds a key down for `seconds`, as a player who leans on it does,
        so that the X server repeats it."""
        subprocess.run(["xdotool", "windowactivate", "--sync", window.wid, "keydown", key, "sleep", str(seconds),
                        "keyup", key], env=self.env, check=True, timeout=10 + seconds)

    def shot(self):
        data = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True, check=True,
                              timeout=30).stdout
        return Shot(data)
