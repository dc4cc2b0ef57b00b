#!/usr/bin/env python3
"""The main window follows the state the window manager gives it, whoever
asked for it: full screen by wmctrl, as a desktop's own key or a tiling rule
would, fills the screen with the table, and Escape or F11 leaves it; full
screen taken away by wmctrl after F11 shows the window, and the next F11
goes back in; maximised by wmctrl or by a double click on the title bar, the
window shows the largest zoom step that fits, and restored it comes back.
Every return puts the window where it was, its frame and its client area to
the pixel."""

import sys

import looks as L
from play_game import centred, expect, run
from xsession import Window

FULL = "fullscreen"
MAXIMISED = "maximized_vert,maximized_horz"


def state(session, window):
    return session.run("xprop", "-id", window.wid, "_NET_WM_STATE")


def wmctrl(play, change):
    play.session.run("wmctrl", "-i", "-r", play.main.wid, "-b", change)


def wait_for_state(play, atom, present, what):
    session = play.session
    session.wait_for(lambda: (atom in state(session, play.main)) == present, 20, what)


def shown_at(play, size, scale, origin, what):
    """Waits until the window is `size` and shows a lit "1. Place Bets" where
    the table lies at `scale` from `origin`."""
    window = play.wait_for_size(size, what)
    window.scale, window.origin = scale, origin
    play.wait_shot(what.replace(" ", "-")[:40], lambda shot: play.lit(shot, "command1"), 10,
                   f"a lit 1. Place Bets {what}")


def full_screen_shown(play, how):
    screen = play.session.size
    scale = screen[0] / L.MAIN_SIZE[0]
    wait_for_state(play, "_NET_WM_STATE_FULLSCREEN", True, f"full screen after {how}")
    shown_at(play, screen, scale, (0, round((screen[1] - L.MAIN_SIZE[1] * scale) / 2)),
             f"filling the screen after {how}")


def placed(play):
    """The main window's client area and frame on the screen."""
    window = Window(play.session, play.main.wid)
    return (window.left, window.top), window.frame()


def back_where_it_was(play, before, how):
    wait_for_state(play, "_NET_WM_STATE_FULLSCREEN", False, f"the window out of full screen after {how}")
    wait_for_state(play, "_NET_WM_STATE_MAXIMIZED_HORZ", False, f"the window restored after {how}")
    shown_at(play, L.MAIN_SIZE, 1.0, (0, 0), f"at 774 x 508 after {how}")
    seen = []

    def same():
        seen[:] = [placed(play)]
        return seen[0] == before

    try:
        play.session.wait_for(same, 10, f"the window back where it was after {how}")
    except Exception as error:
        raise type(error)(f"{error}: (client, frame) was {before}, now {seen[0]}") from None


def start(play):
    session = play.session
    play.main = session.settled_window(L.MAIN_TITLE, lambda frame: centred(session, frame),
                                       "centred with its frame")
    shown_at(play, L.MAIN_SIZE, 1.0, (0, 0), "at start")
    play.before = placed(play)


def window_managers_full_screen_left_by_escape(play):
    wmctrl(play, f"add,{FULL}")
    full_screen_shown(play, "wmctrl")
    play.session.key(play.main, "Escape")
    back_where_it_was(play, play.before, "Escape")


def window_managers_full_screen_left_by_f11(play):
    wmctrl(play, f"add,{FULL}")
    full_screen_shown(play, "wmctrl")
    play.session.key(play.main, "F11")
    back_where_it_was(play, play.before, "F11")


def f11_taken_away_by_the_window_manager(play):
    play.session.key(play.main, "F11")
    full_screen_shown(play, "F11")
    wmctrl(play, f"remove,{FULL}")
    back_where_it_was(play, play.before, "wmctrl took full screen away")
    play.session.key(play.main, "F11")
    full_screen_shown(play, "one more F11")
    play.session.key(play.main, "F11")
    back_where_it_was(play, play.before, "F11 twice")


def maximised_by_the_window_manager(play):
    wmctrl(play, f"add,{MAXIMISED}")
    wait_for_state(play, "_NET_WM_STATE_MAXIMIZED_HORZ", True, "the window maximised by wmctrl")
    shown_at(play, L.MAIN_LARGEST, 1.5, (0, 0), "maximised at 150 %")
    play.session.key(play.main, "ctrl+minus")
    expect(Window(play.session, play.main.wid).width == L.MAIN_LARGEST[0],
           "the zoom's steps should wait while the window is maximised")
    wmctrl(play, f"remove,{MAXIMISED}")
    back_where_it_was(play, play.before, "wmctrl restored it")


def title_bar(play):
    (left, top), (_, frame_top, _, _) = placed(play)
    return left + play.main.width / 2, (frame_top + top) / 2


def maximised_by_a_double_click_on_the_title_bar(play):
    play.session.click(*title_bar(play), double=True)
    wait_for_state(play, "_NET_WM_STATE_MAXIMIZED_HORZ", True, "the window maximised by its title bar")
    shown_at(play, L.MAIN_LARGEST, 1.5, (0, 0), "maximised by the title bar")
    play.session.click(*title_bar(play), double=True)
    back_where_it_was(play, play.before, "a double click on the title bar again")


STEPS = [start, window_managers_full_screen_left_by_escape, window_managers_full_screen_left_by_f11,
         f11_taken_away_by_the_window_manager, maximised_by_the_window_manager,
         maximised_by_a_double_click_on_the_title_bar]


def main():
    return run([({}, STEPS)], __doc__, "e2e window state", "the window followed every change of its state")


if __name__ == "__main__":
    sys.exit(main())
