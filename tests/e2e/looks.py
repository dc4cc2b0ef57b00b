"""Where the game's controls stand, in twips of their window's client area, and
how to tell from a screenshot what each of them shows."""

import re

from xsession import luma

TWIPS_PER_PIXEL = 15


def px(twips):
    return twips / TWIPS_PER_PIXEL


class Box:
    def __init__(self, left, top, width, height):
        self.left, self.top, self.width, self.height = px(left), px(top), px(width), px(height)

    def centre(self):
        return self.left + self.width / 2, self.top + self.height / 2

    def inset(self, by):
        box = Box(0, 0, 0, 0)
        box.left, box.top = self.left + by, self.top + by
        box.width, box.height = self.width - 2 * by, self.height - 2 * by
        return box

    def pixels(self, window, shot):
        return window.region(shot, self.left, self.top, self.width, self.height)


MAIN_TITLE = "WDX"
MAIN_SIZE = (774, 508)
# The largest zoom step that fits with its frame on the sessions' 1280 x 1024
# screen, 150 %: the size the window manager maximises the main window to.
MAIN_LARGEST = (1161, 762)
INFO_TITLE = "WDX info..."
INFO_SIZE = (318, 277)
HELP_TITLE = "WDX help..."
HELP_SIZE = (523, 410)

BIG_BUTTONS = {
    "command1": Box(90, 60, 2370, 885),
    "command2": Box(2580, 60, 2370, 885),
    "command3": Box(7470, 60, 2370, 885),
}
CHIP_LEFTS = {1: {1: 570, 5: 1260, 10: 1920, 50: 2580, 100: 3240},
              2: {1: 7710, 5: 8400, 10: 9060, 50: 9720, 100: 10380}}
PICK_LEFTS = {1: [360, 1290, 2220, 3150], 2: [7470, 8400, 9330, 10260]}
CHIPS = {f"p{p}b{amount}": Box(left, 4680, 585, 345) for p, row in CHIP_LEFTS.items() for amount, left in row.items()}
PICKS = {f"p{p}r{lane + 1}": Box(left, 5340, 900, 480) for p, row in PICK_LEFTS.items() for lane, left in enumerate(row)}

WINNER_BOX = Box(6720, 210, 615, 555)
PICK_BOXES = {1: Box(1530, 6030, 465, 435), 2: Box(8670, 6030, 465, 435)}
STAKE_BOXES = {1: Box(3660, 6030, 615, 435), 2: Box(10800, 6030, 615, 435)}
INFO_CAPTION = Box(3150, 6930, 855, 225)
HELP_CAPTION = Box(3150, 7170, 855, 225)
EXIT_PICTURE = Box(4110, 6960, 420, 390)
# "G" stands partly left of the window; only the part inside it shows.
REDRAW_G = Box(0, 780, 135, 225)
# The part of "G" that lies over the bottom-left corner of "1. Place Bets".
REDRAW_G_OVER_PLACE_BETS = (px(110), px(930))

START_LINE, FINISH_LINE, RUNNER_WIDTH, RUNNER_HEIGHT = 210, 9600, 1410, 645
# The lanes' rows of track, between the lane lines, and the places of the
# "WINNER!" marker on the line-up panel.
LANE_TOPS = [1170 + 720 * n for n in range(4)]
MARKER_TOPS = [4080, 4950, 5820, 6690]
MARKER_LEFT, MARKER_WIDTH, MARKER_HEIGHT = 4710, 2190, 810
MARKER_BLUE = (0, 0, 255)

INFO_HOT_SPOT = Box(810, 240, 195, 255)
INFO_PANEL = Box(810, 540, 3255, 2475)
INFO_CLOSE = Box(120, 3810, 585, 255)
HELP_CLOSE = Box(120, 5820, 585, 255)
# The help window's four bands, each with the colour it is filled with; the
# boxes are the parts that lie inside the window.
HELP_BANDS = [
    ("red", Box(180, 210, 7665, 1125), (192, 0, 0)),
    ("gold", Box(0, 1560, 7695, 1125), (255, 205, 21)),
    ("blue", Box(180, 2910, 7665, 1125), (0, 0, 192)),
    ("grey", Box(0, 4230, 7695, 1125), (128, 128, 128)),
]

# A lit picture button shows a bright field behind its lettering: gold for the
# big buttons and the pick buttons, a green banknote for the chips. A dim one
# shows the same button sunk into a darker field. Each is told apart by how much
# of the inside of its face, border and margin left out, has the lit field's
# colour.
LIT_FIELDS = {"big": (10, (255, 205, 21)), "chip": (4, (38, 128, 56)), "pick": (6, (255, 205, 21))}
LIT_SHARE = 0.3


def near(rgb, target, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(rgb, target))


def share(pixels, test):
    return sum(1 for p in pixels if test(p)) / max(1, len(pixels))


def lit_share(window, shot, box, kind):
    inset, field = LIT_FIELDS[kind]
    return share(box.inset(inset).pixels(window, shot), lambda p: near(p, field))


def shows_text(window, shot, box):
    """Whether a black text box holds any white lettering."""
    return share(box.inset(2).pixels(window, shot), lambda p: luma(p) > 160) > 0.01


def lane_band(lane):
    """The runner's row of a lane, clear of the lane lines above and below it."""
    return Box(START_LINE, LANE_TOPS[lane] + 60, FINISH_LINE + RUNNER_WIDTH - START_LINE, RUNNER_HEIGHT - 120)


def runner_place(window, shot, lane):
    """The mean x, in twips, of what is drawn on a lane's row of track, or None
    when the row is empty; the dotted finish line is left out."""
    band = lane_band(lane)
    finish_x = round(window.at(px(FINISH_LINE), 0)[0])
    xs = []
    x0, y0 = (round(v) for v in window.at(band.left, band.top))
    for y in range(y0, y0 + round(band.height * window.scale)):
        for x in range(x0, x0 + round(band.width * window.scale)):
            if abs(x - finish_x) <= window.scale:
                continue
            if luma(shot.rgb(x, y)) < 200:
                xs.append(x)
    if len(xs) < 80 * window.scale ** 2:
        return None
    return (sum(xs) / len(xs) - window.at(0, 0)[0]) / window.scale * TWIPS_PER_PIXEL


def marker_rows(window, shot):
    """The lanes whose line-up row the "WINNER!" marker covers in this shot."""
    rows = []
    for lane, top in enumerate(MARKER_TOPS):
        box = Box(MARKER_LEFT, top, MARKER_WIDTH, MARKER_HEIGHT)
        if share(box.pixels(window, shot), lambda p: near(p, MARKER_BLUE, 50)) > 0.2:
            rows.append(lane + 1)
    return rows


def shows_redraw_g(window, shot):
    return share(REDRAW_G.pixels(window, shot),
                 lambda p: max(p) - min(p) < 24 and 90 < p[0] < 170) > 0.03


def group_of(name):
    """A player's chips, or a player's picks, are one stop of the Tab ring:
    the player and which, or None for a button of no group."""
    found = re.match(r"Player (\d): (\$\d+ chip|pick rat)", name)
    return (found.group(1), "chip" in found.group(2)) if found else None
