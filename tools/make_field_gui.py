#!/usr/bin/env python3
"""Draws the round's field GUI pictures: the action hint bubbles, the waypoint arrow and the small glyphs
of floating texts.

Writes data/textures/popups/{main,shop,win,getin,door,map,info,wp}.png (atlas names "pu_" + file name)
and data/textures/gui/sml_{0..9,p}.png (atlas names "gsml_" + character).
Run from anywhere: python3 tools/make_field_gui.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_fonts import png_bytes  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "textures")

PALETTE = {
    "K": (24, 20, 28, 255),
    "W": (250, 246, 232, 255),
    "S": (196, 188, 170, 255),
    "y": (240, 196, 40, 255),
    "o": (214, 120, 30, 255),
    "g": (60, 170, 80, 255),
    "b": (60, 110, 210, 255),
    "r": (206, 56, 48, 255),
    "n": (130, 86, 50, 255),
}

# The bubble: 15 x 13, its tail at the bottom centre (the hint's pivot is half the width, full height).
BUBBLE = """
..KKKKKKKKKKK..
.KWWWWWWWWWWWK.
KWWWWWWWWWWWWWK
KWWWWWWWWWWWWWK
KWWWWWWWWWWWWWK
KWWWWWWWWWWWWWK
KWWWWWWWWWWWWWK
KWWWWWWWWWWWWWK
KSWWWWWWWWWWWSK
.KSSSSSSSSSSSK.
..KKKKSWSKKKK..
......KSK......
.......K.......
"""

# 7 x 7 signs drawn into the bubble at (4, 2).
SIGNS = {
    "main": """
...K...
..KyK..
..KyK..
..KyK..
...K...
..KyK..
...K...
""",
    "shop": """
.KKKKK.
K.....K
KKKKKKK
KgggggK
KgKgKgK
KgggggK
KKKKKKK
""",
    "win": """
KyyyyyK
KyyyyyK
.KyyyK.
..KyK..
...y...
..yyy..
.KKKKK.
""",
    "getin": """
...K...
...K...
.K.K.K.
..KKK..
...K...
.KKKKK.
.K...K.
""",
    "door": """
.KKKKK.
.KnnnK.
.KnnnK.
.KnnyK.
.KnnnK.
.KnnnK.
.KKKKK.
""",
    "map": """
KKKKKKK
KbbgggK
KbgggbK
KggrbbK
KgbbbgK
KbbgggK
KKKKKKK
""",
    "info": """
...b...
.......
..bb...
...b...
...b...
...b...
..bbb..
""",
}

# The waypoint arrow: 22 x 9, pointing right (angle 0), its pivot at (11, 4.5).
ARROW = """
.............KK.......
.............KoK......
KKKKKKKKKKKKKKyoK.....
KyyyyyyyyyyyyyyyoK....
KyyyyyyyyyyyyyyyyoK...
KyyyyyyyyyyyyyyyoK....
KKKKKKKKKKKKKKyoK.....
.............KoK......
.............KK.......
"""

# Small glyphs, 3 x 5, drawn 4 pixels apart. Floating texts are the coins won, "p" and the number, so
# the glyph of "p" is a plus sign; TestPin's "x" + "p" + "y" reads as two numbers either side of it.
GLYPHS = {
    "0": ["WWW", "W.W", "W.W", "W.W", "WWW"],
    "1": [".W.", "WW.", ".W.", ".W.", "WWW"],
    "2": ["WWW", "..W", "WWW", "W..", "WWW"],
    "3": ["WWW", "..W", ".WW", "..W", "WWW"],
    "4": ["W.W", "W.W", "WWW", "..W", "..W"],
    "5": ["WWW", "W..", "WWW", "..W", "WWW"],
    "6": ["WWW", "W..", "WWW", "W.W", "WWW"],
    "7": ["WWW", "..W", ".W.", ".W.", ".W."],
    "8": ["WWW", "W.W", "WWW", "W.W", "WWW"],
    "9": ["WWW", "W.W", "WWW", "..W", "WWW"],
    "p": ["...", ".y.", "yyy", ".y.", "..."],  # the plus a coin text leads with ("p" + coins: +40)
}


def grid(art):
    rows = [r for r in art.strip("\n").split("\n")]
    width = max(len(r) for r in rows)
    return [list(r.ljust(width, ".")) for r in rows]


def save(path, cells):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    rows = []
    for row in cells:
        line = []
        for ch in row:
            line.extend(PALETTE.get(ch, (0, 0, 0, 0)))
        rows.append(line)
    with open(path, "wb") as f:
        f.write(png_bytes(len(cells[0]), len(cells), rows))


def main():
    for name, sign in SIGNS.items():
        cells = grid(BUBBLE)
        for y, row in enumerate(grid(sign)):
            for x, ch in enumerate(row):
                if ch != ".":
                    cells[2 + y][4 + x] = ch
        save(os.path.join(DATA, "popups", name + ".png"), cells)
    save(os.path.join(DATA, "popups", "wp.png"), grid(ARROW))
    for ch, rows in GLYPHS.items():
        save(os.path.join(DATA, "gui", "sml_" + ch + ".png"), [list(r) for r in rows])


if __name__ == "__main__":
    main()
