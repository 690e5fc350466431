#!/usr/bin/env python3
"""Draws the menu's small pictures: the virtual cursor, the widget icons and the pad legend's buttons.

Writes data/gui/cursor.png, data/gui/icons/*.png and data/gui/assets/gp_*.png from the pixel art below.
Run from anywhere: python3 tools/make_gui.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_fonts import png_bytes  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "gui")

# One character per pixel; "." is transparent.
PALETTE = {
    "K": (0, 0, 0, 255),
    "W": (255, 255, 255, 255),
    "G": (120, 120, 120, 255),
    "L": (190, 190, 190, 255),
    "g": (40, 170, 60, 255),
    "d": (20, 100, 35, 255),
    "r": (200, 40, 40, 255),
    "b": (40, 90, 210, 255),
    "y": (230, 190, 20, 255),
    "o": (230, 120, 20, 255),
}

CURSOR = """
K.......
KK......
KWK.....
KWWK....
KWWWK...
KWWWWK..
KWWWWWK.
KWWWWWWK
KWWWKKKK
KWKWK...
KK.KWK..
....KK..
"""

BACK = """
............
......KK....
.....KKK....
....KKKK....
...KKKKK....
..KKKKKK....
..KKKKKK....
...KKKKK....
....KKKK....
.....KKK....
......KK....
............
"""

OK = """
............
............
..........KK
.........KK.
........KK..
.KK....KK...
..KK..KK....
...KKKK.....
....KK......
............
............
............
"""

SPEAKER = """
............
.....K......
....KK......
..KKKK......
.KKKKK......
.KKKKK......
.KKKKK......
.KKKKK......
..KKKK......
....KK......
.....K......
............
"""

NOTE = """
............
..KKKKKK....
..KKKKKK....
..K....K....
..K....K....
..K....K....
..K....K....
KKK..KKK....
KKK..KKK....
.K....K.....
............
............
"""

MINUS = [(8, 5), (9, 5), (10, 5)]
PLUS = [(9, 3), (9, 4), (8, 5), (9, 5), (10, 5), (9, 6), (9, 7)]

SWITCH_OFF = """
..KKKKKKKKKKKKKKKK..
.KLLLLLLLLLLLLLLLLK.
KKWWWKLLLLLLLLLLLLLK
KWWWWWKLLLLLLLLLLLLK
KWWWWWKLLLLLLLLLLLLK
KWWWWWKLLLLLLLLLLLLK
KWWWWWKLLLLLLLLLLLLK
KKWWWKLLLLLLLLLLLLLK
.KLLLLLLLLLLLLLLLLK.
..KKKKKKKKKKKKKKKK..
"""

SWITCH_MID = """
..KKKKKKKKKKKKKKKK..
.KLLLLLLLLLLLLLLLLK.
KLLLLLLLKWWWKLLLLLLK
KLLLLLLKWWWWWKLLLLLK
KLLLLLLKWWWWWKLLLLLK
KLLLLLLKWWWWWKLLLLLK
KLLLLLLKWWWWWKLLLLLK
KLLLLLLLKWWWKLLLLLLK
.KLLLLLLLLLLLLLLLLK.
..KKKKKKKKKKKKKKKK..
"""

# Pad legend: a round button with a 3 x 5 letter.
PAD_BUTTON = """
...KKKKKK...
..KccccccK..
.KccccccccK.
KccccccccccK
KccccccccccK
KccccccccccK
KccccccccccK
KccccccccccK
KccccccccccK
.KccccccccK.
..KccccccK..
...KKKKKK...
"""

LETTERS = {
    "J": ["..W", "..W", "..W", "W.W", ".W."],
    "F": ["WWW", "W..", "WW.", "W..", "W.."],
    "R": ["WW.", "W.W", "WW.", "W.W", "W.W"],
    "E": ["WWW", "W..", "WW.", "W..", "WWW"],
    "Q": [".W.", "W.W", "W.W", "WW.", ".WW"],
    "<": ["..W", ".W.", "W..", ".W.", "..W"],
}

PADS = [("jump", "J", "g"), ("fire", "F", "r"), ("r", "R", "b"), ("e", "E", "y"), ("q", "Q", "o"),
        ("back", "<", "G")]


def grid(art):
    rows = [r for r in art.strip("\n").split("\n")]
    width = max(len(r) for r in rows)
    return [list(r.ljust(width, ".")) for r in rows]


def rgba(cells, palette=PALETTE):
    out = []
    for row in cells:
        line = []
        for ch in row:
            line.extend(palette[ch] if ch in palette else (0, 0, 0, 0))
        out.append(line)
    return out


def save(path, cells, palette=PALETTE):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    rows = rgba(cells, palette)
    with open(path, "wb") as f:
        f.write(png_bytes(len(cells[0]), len(cells), rows))


def with_sign(art, points):
    cells = grid(art)
    for x, y in points:
        cells[y][x] = "K"
    return cells


def mirrored(art):
    return [list(reversed(r)) for r in grid(art)]


def main():
    save(os.path.join(ROOT, "cursor.png"), grid(CURSOR))
    icons = os.path.join(ROOT, "icons")
    save(os.path.join(icons, "back.png"), grid(BACK))
    save(os.path.join(icons, "forward.png"), mirrored(BACK))
    save(os.path.join(icons, "ok.png"), grid(OK))
    save(os.path.join(icons, "downloud.png"), with_sign(SPEAKER, MINUS))
    save(os.path.join(icons, "uploud.png"), with_sign(SPEAKER, PLUS))
    save(os.path.join(icons, "downmusic.png"), with_sign(NOTE, [(x + 1, y) for x, y in MINUS]))
    save(os.path.join(icons, "upmusic.png"), with_sign(NOTE, [(x + 1, y) for x, y in PLUS]))
    save(os.path.join(icons, "off.png"), grid(SWITCH_OFF))
    save(os.path.join(icons, "mid.png"), grid(SWITCH_MID))
    # On is off mirrored, the track lit green.
    on = [["g" if ch == "L" else ch for ch in row] for row in mirrored(SWITCH_OFF)]
    save(os.path.join(icons, "on.png"), on)
    assets = os.path.join(ROOT, "assets")
    for action, letter, colour in PADS:
        cells = grid(PAD_BUTTON)
        for y, row in enumerate(LETTERS[letter]):
            for x, ch in enumerate(row):
                if ch == "W":
                    cells[3 + y][4 + x] = "W"
        palette = dict(PALETTE)
        palette["c"] = PALETTE[colour]
        save(os.path.join(assets, "gp_" + action + ".png"), cells, palette)


if __name__ == "__main__":
    main()
