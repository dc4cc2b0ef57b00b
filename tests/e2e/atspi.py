"""The desktop's accessibility bus for a private X session: a session bus of
its own, the AT-SPI bus and registry on it, and a client that reads the
game's tree through Debian's pyatspi, as a screen reader would."""

import os

from xsession import SessionError

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def start_session_bus(session):
    """Starts a session bus for `session` and points its environment and this
    process's at it. The AT-SPI bus is not started: the first client that asks
    for it, as a screen reader does, starts it through the session bus."""
    address = session.start_server(["dbus-daemon", "--session", "--nofork", "--print-address={fd}"],
                                   "the session bus")
    session.env["DBUS_SESSION_BUS_ADDRESS"] = address
    for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        os.environ[name] = session.env[name]


def start_buses(session):
    """Starts a session bus and the AT-SPI bus for `session`, and points its
    environment and this process's at them."""
    start_session_bus(session)
    # Qt exposes its tree only when the desktop asks for accessibility.
    session.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    session.spawn(BUS_LAUNCHER, "--launch-immediately")
    session.wait_for(lambda: "AT_SPI_BUS" in session.run("xprop", "-root", "AT_SPI_BUS"), 30,
                     "the AT-SPI bus to announce itself")


class Reader:
    """Reads one application's tree afresh at every look: the bus's caches
    would otherwise keep names and states the game has since changed."""

    def __init__(self, session, application, seconds=20):
        import pyatspi  # only once the buses are up: it connects on import
        self.pyatspi = pyatspi
        self.session = session
        # A screen reader registers for the events it wants, and the game
        # tells its news only while some client of the bus listens for them.
        pyatspi.Registry.registerEventListener(self._heard, "object", "window", "focus")

        def find():
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is not None and app.name == application:
                    return app
            return None

        self.app = session.wait_for(find, seconds, f"{application!r} on the accessibility bus")

    @staticmethod
    def _heard(_event):
        pass

    def window(self, title, seconds=10):
        def find():
            self.app.clearCache()
            for index in range(self.app.childCount):
                child = self.app.getChildAtIndex(index)
                if child is not None and child.name == title and self.has(child, "showing"):
                    return child
            return None

        return self.session.wait_for(find, seconds, f"the window {title!r} on the accessibility bus")

    def children(self, window):
        window.clearCache()
        return [window.getChildAtIndex(i) for i in range(window.childCount)]

    @staticmethod
    def named(accessible_name, name):
        """Whether an accessible's name is `name`, or begins with it and goes
        on with the value a text or a pick button adds: "Player 1 purse: $200",
        "Player 1: pick rat 2, Dr. Armstrong, 5 to 1"."""
        return accessible_name == name or accessible_name.startswith((name + ": ", name + ", "))

    def find(self, window, name, role=None):
        for child in self.children(window):
            if self.named(child.name, name) and (role is None or child.getRoleName() == role):
                return child
        raise SessionError(f"no {role or 'control'} named {name!r} in {window.name!r}")

    def has(self, accessible, state):
        accessible.clearCache()
        return accessible.getState().contains(getattr(self.pyatspi, "STATE_" + state.upper()))

    def states(self, accessible):
        accessible.clearCache()
        return sorted(self.pyatspi.stateToString(s) for s in accessible.getState().getStates())

    def text(self, accessible):
        accessible.clearCache()
        return accessible.queryText().getText(0, -1)

    def value(self, accessible, name):
        """What a label shows: its name reads "name: value", or the name
        alone while the label is empty (its text reads the value alone where
        a caption beside it says what it is)."""
        accessible.clearCache()
        text = accessible.name
        return "" if text == name else text.removeprefix(name + ": ")

    def extents(self, accessible):
        box = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def press(self, accessible):
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" not in names:
            raise SessionError(f"{accessible.name!r} offers no press action, only {names}")
        action.doAction(names.index("Press"))

    def focused(self, window):
        for child in self.children(window):
            if self.has(child, "focused"):
                return child
        return None

    def wait_until(self, condition, seconds, what):
        return self.session.wait_for(condition, seconds, what)

    def dump(self, window):
        """The tree as a screen reader sees it, one line a control."""
        lines = [f"{window.getRoleName()} {window.name!r}"]
        for child in self.children(window):
            value = ""
            if child.getRoleName() == "label":
                value = f" = {self.text(child)!r}"
            x, y, w, h = self.extents(child)
            lines.append(f"  {child.getRoleName()} {child.name!r}{value} at {x},{y} {w}x{h} "
                         f"[{' '.join(self.states(child))}]")
        return "\n".join(lines)
