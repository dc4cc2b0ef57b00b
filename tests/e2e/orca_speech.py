"""Debian's Orca screen reader beside the game in a private session: its own
home and XDG folders, a speech server of its own that speaks into a null sound
device, and Orca's debug log read line by line as Orca writes it, for the
words it speaks."""

import os
import pty
import re
import shutil
import subprocess
import threading
import tty

from xsession import SessionError

TOOLS = ("orca", "speech-dispatcher")
# "12:00:00.000 - SPEECH OUTPUT: 'text' {voice}": the voice, when given, holds
# no braces of its own, and reads "None" where Orca's default voice speaks.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:\{[^{}]*\}|None)?\s*$")


ORCA = "/usr/bin/orca"
# Orca's own start, but for its check for other Orcas of this user anywhere on
# the machine and its taking of the name "orca": this Orca lives in a session
# of its own, and must neither refuse to start beside the screen reader of a
# player running the tests nor make theirs refuse to start beside it.
LAUNCH = """
import sys
namespace = {"__name__": "orca_in_a_session_of_its_own", "__file__": sys.argv[1]}
with open(sys.argv[1]) as source:
    exec(compile(source.read(), sys.argv[1], "exec"), namespace)
namespace["otherOrcas"] = lambda: []
namespace["setProcessName"] = lambda name: None
sys.argv = ["orca"] + sys.argv[2:]
sys.exit(namespace["main"]())
"""


def missing_tools():
    return [tool for tool in TOOLS if shutil.which(tool) is None]


def private_home(session, root):
    """Points the session's environment at a home and XDG folders under
    `root`, so neither Orca nor the speech server reads or writes the user's."""
    home = os.path.join(root, "home")
    folders = {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
               "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
               "XDG_CACHE_HOME": os.path.join(home, ".cache"), "XDG_RUNTIME_DIR": os.path.join(root, "run")}
    for name, folder in folders.items():
        os.makedirs(folder, mode=0o700, exist_ok=True)
        session.env[name] = folder
    # Settings Orca changes stay in memory, not in a dconf database of the user's.
    session.env["GSETTINGS_BACKEND"] = "memory"
    return folders


def start_speech(session, folders):
    """Starts a speech server for the session on its default socket, where
    Orca finds it. Its sound goes to ALSA's null device: with no sound device
    at all the server wedges after a few utterances and Orca with it."""
    config = os.path.join(folders["XDG_CONFIG_HOME"], "speech-dispatcher")
    shutil.copytree("/etc/speech-dispatcher", config, dirs_exist_ok=True)
    with open(os.path.join(config, "speechd.conf"), "a") as conf:
        conf.write('\nAudioOutputMethod "alsa"\n')
    with open(os.path.join(folders["HOME"], ".asoundrc"), "w") as asound:
        asound.write("pcm.!default { type null }\n")
    socket = os.path.join(folders["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    session.spawn("speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config)
    session.wait_for(lambda: os.path.exists(socket), 60, "the speech server's socket")


class Orca:
    """Orca running in `session`, its debug log kept in `log_path`. The log is
    a terminal, so that Orca writes it a line at a time rather than a block at
    a time, and a thread reads every line as it comes."""

    def __init__(self, session, log_path):
        self.session = session
        self.log_path = log_path
        self.lines = []
        self.spoken = []
        self.lock = threading.Condition()
        self.process = None

    def __enter__(self):
        # Two presses of a key make a double press for Orca when it takes them
        # within half a second of each other; a loaded machine may hand it the
        # second later than that.
        prefs = os.path.join(self.session.env["XDG_DATA_HOME"], "orca")
        os.makedirs(prefs, exist_ok=True)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as customizations:
            customizations.write("import orca.settings\norca.settings.doubleClickTimeout = 2.0\n")
        master, slave = pty.openpty()
        tty.setraw(slave)
        self.log = open(self.log_path, "w")
        self.reader = threading.Thread(target=self.read, args=(master,), daemon=True)
        self.reader.start()
        # Never with --replace, which would end every Orca of this user on the machine.
        command = ["/usr/bin/python3", "-c", LAUNCH, ORCA, "--debug-file", f"/proc/self/fd/{slave}"]
        self.process = subprocess.Popen(command, env=self.session.env, pass_fds=(slave,), stdout=self.log,
                                        stderr=subprocess.STDOUT)
        os.close(slave)
        self.wait_line(lambda line: "ORCA: Startup complete notification made" in line, 60,
                       "Orca to start")
        return self

    def __exit__(self, *_):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.reader.join(10)
        self.log.close()

    def read(self, master):
        with os.fdopen(master, "rb", buffering=0) as source:
            pending = b""
            while True:
                try:
                    chunk = source.read(65536)
                except OSError:
                    break
                if not chunk:
                    break
                pending += chunk
                *complete, pending = pending.split(b"\n")
                with self.lock:
                    for raw in complete:
                        line = raw.decode("utf-8", "replace").rstrip("\r")
                        self.lines.append(line)
                        self.log.write(line + "\n")
                        found = SPEECH.search(line)
                        if found:
                            self.spoken.append(found.group(1))
                    self.log.flush()
                    self.lock.notify_all()

    def wait_line(self, test, seconds, what):
        """Waits for a line of the whole log that passes `test`."""
        with self.lock:
            if not self.lock.wait_for(lambda: any(test(line) for line in self.lines), seconds):
                raise SessionError(f"gave up after {seconds} s waiting for {what}")

    def events_from(self, application):
        """The events of `application` Orca's event manager saw, one a line."""
        with self.lock:
            return [line for line in self.lines
                    if "EVENT MANAGER: " in line and f"in [application | {application}]" in line]

    def mark(self):
        """Where the speech so far ends, to wait only for what comes after."""
        with self.lock:
            return len(self.spoken)

    def since(self, mark):
        with self.lock:
            return list(self.spoken[mark:])

    def wait_speech(self, test, since, seconds, what):
        """The first utterance after `since` that passes `test`; a test given
        as a string matches an utterance that contains it."""
        check = (lambda text: test in text) if isinstance(test, str) else test
        with self.lock:
            found = self.lock.wait_for(lambda: next((s for s in self.spoken[since:] if check(s)), None), seconds)
            if found is None:
                heard = " | ".join(self.spoken[since:]) or "nothing"
                raise SessionError(f"gave up after {seconds} s waiting for Orca to say {what}; it said: {heard}")
            return found
