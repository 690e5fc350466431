#!/usr/bin/env python3
"""Draws what the map editor's placing tools show: the knobs of the selection handles' sliders, the
buttons of the light section's type row, and the light section's colour table.

Writes data/gui/editor/{scalexy,rotation,soft,alpha,scalex,scaley}.png (14 x 16 knobs: a knob travels
32 units down its 48-unit track, so a knob 16 high spans the whole track at either end),
data/gui/editor/lgt_*.png (12 x 12, the five shapes the light map draws) and
data/textures/editor/colorlight.png (the colour table of new and selected lights: a column per hue and
one of greys, from pale at the top through full colour to dim at the bottom; the panel stretches it).
Run from anywhere: python3 tools/make_editor_knobs.py
"""
import colorsys
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixel_sheet import Sheet  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
GUI = os.path.join(ROOT, "gui", "editor")
TEXTURES = os.path.join(ROOT, "textures", "editor")

PALETTE = {
    "K": (24, 24, 28, 255),
    "W": (244, 244, 240, 255),
    "L": (196, 200, 206, 255),
    "G": (120, 126, 136, 255),
    "D": (70, 74, 82, 255),
    "y": (250, 214, 60, 255),
    "o": (236, 150, 40, 255),
    "c": (150, 210, 245, 255),
    "b": (70, 130, 220, 255),
    "r": (214, 52, 52, 255),
}

# The knob's body: a light plate with a darker rim and a groove, the slider's sign on it in "K".
KNOB = """
.GGGGGGGGGGGG.
GLLLLLLLLLLLLG
GLWWWWWWWWWWLG
GLW........WLG
GLW........WLG
GLW........WLG
GLW........WLG
GLW........WLG
GLW........WLG
GLW........WLG
GLW........WLG
GLW........WLG
GLW........WLG
GLWWWWWWWWWWLG
GLLLLLLLLLLLLG
.GGGGGGGGGGGG.
"""

# Signs of 8 x 10, drawn inside the knob's window (x 3, y 3).
SIGNS = {
    "scalexy": """
KKKK....
KK......
K.K.....
K..K....
....K...
.....K.K
......KK
....KKKK
........
........
""",
    "rotation": """
..KKKK..
.K....K.
K......K
K.......
K.......
K.....K.
.K...KKK
..KKKKKK
........
........
""",
    "soft": """
...bb...
..bccb..
.bcWWcb.
bcWWWWcb
bcWWWWcb
.bcWWcb.
..bccb..
...bb...
........
........
""",
    "alpha": """
KK..KK..
KK..KK..
..KK..KK
..KK..KK
KK..KK..
KK..KK..
..KK..KK
..KK..KK
........
........
""",
    "scalex": """
........
........
.K....K.
KK....KK
KKKKKKKK
KK....KK
.K....K.
........
........
........
""",
    "scaley": """
...KK...
..KKKK..
...KK...
...KK...
...KK...
...KK...
..KKKK..
...KK...
........
........
""",
}

# The light types, as the light map draws them from the light's place (the left middle for the spots).
TYPES = {
    "lgt_omni": """
............
....yyyy....
...yyooyy...
..yyooooyy..
.yyooWWooyy.
.yyoWWWWoyy.
.yyoWWWWoyy.
.yyooWWooyy.
..yyooooyy..
...yyooyy...
....yyyy....
............
""",
    "lgt_spot_lg": """
............
..........yy
........yyy.
......yyoy..
....yyooy...
.WWyoooo....
.WWyoooo....
....yyooy...
......yyoy..
........yyy.
..........yy
............
""",
    "lgt_spot_rg": """
............
.....yyyy...
....yooooy..
...yooooooy.
..yoooooooy.
.Wyoooooooy.
.Wyoooooooy.
..yoooooooy.
...yooooooy.
....yooooy..
.....yyyy...
............
""",
    "lgt_rect_ff": """
............
.oooooooooo.
.oooooooooo.
.oooooooooo.
.oooooooooo.
.ooooWWoooo.
.ooooWWoooo.
.oooooooooo.
.oooooooooo.
.oooooooooo.
.oooooooooo.
............
""",
    "lgt_rect_lg": """
............
.WWyyyoooDD.
.WWyyyoooDD.
.WWyyyoooDD.
.WWyyyoooDD.
.WWyyWWooDD.
.WWyyWWooDD.
.WWyyyoooDD.
.WWyyyoooDD.
.WWyyyoooDD.
.WWyyyoooDD.
............
""",
}

HUES = 14  # columns of colour; one more of greys at the right
ROWS = 12  # pale at the top, full colour in the middle, dim at the bottom


def rows_of(art):
    return art.strip("\n").split("\n")


def knob(name):
    sheet = Sheet(14, 16)
    sheet.art(0, 0, rows_of(KNOB), PALETTE)
    sheet.art(3, 3, rows_of(SIGNS[name]), PALETTE)
    sheet.save(os.path.join(GUI, name + ".png"))


def icon(name):
    rows = rows_of(TYPES[name])
    sheet = Sheet(max(len(r) for r in rows), len(rows))
    sheet.art(0, 0, rows, PALETTE)
    sheet.save(os.path.join(GUI, name + ".png"))


def colour(col, row):
    """The table's colour at a cell: a hue column, or the grey column from white down to black."""
    if col == HUES:
        v = 1 - row / (ROWS - 1)
        g = round(255 * v)
        return (g, g, g, 255)
    h = col / HUES
    mid = ROWS // 2 - 1
    if row <= mid:  # pale to full: saturation rises, value stays up
        s, v = 0.15 + 0.85 * row / mid, 1.0
    else:  # full to dim: value falls
        s, v = 1.0, 1 - 0.75 * (row - mid) / (ROWS - 1 - mid)
    r, g, b = colorsys.hsv_to_rgb(h, s, v)
    return (round(r * 255), round(g * 255), round(b * 255), 255)


def table():
    sheet = Sheet(HUES + 1, ROWS)
    for row in range(ROWS):
        for col in range(HUES + 1):
            sheet.dot(col, row, colour(col, row))
    sheet.save(os.path.join(TEXTURES, "colorlight.png"))


def main():
    for name in SIGNS:
        knob(name)
    for name in TYPES:
        icon(name)
    table()
    print("wrote", len(SIGNS) + len(TYPES), "pictures into", os.path.normpath(GUI), "and the colour table into",
          os.path.normpath(TEXTURES))


if __name__ == "__main__":
    main()
