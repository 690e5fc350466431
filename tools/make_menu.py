#!/usr/bin/env python3
"""Draws the main menu's pictures: the language flags, the link and help icons and the maker's logo clip.

Writes data/gui/flags/{en,ru,qv}.png, data/gui/icons/{ask,vk,fb,plm,stm,close}.png and the frames of
data/clips/zMorvaneLogo/ (numbered PNGs and clip.xml with the pivot marker).
Run from anywhere: python3 tools/make_menu.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_fonts import png_bytes  # noqa: E402
from make_gui import PALETTE, grid, save  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
GUI = os.path.join(DATA, "gui")

COLOURS = dict(PALETTE)
COLOURS.update({
    "B": (30, 60, 170, 255),
    "R": (200, 30, 40, 255),
    "N": (20, 30, 90, 255),
    "P": (120, 60, 160, 255),
})

# Flags, 16 x 11.
FLAG_EN = """
WWWWWWWRRWWWWWWW
WWWWWWWRRWWWWWWW
WWWWWWWRRWWWWWWW
WWWWWWWRRWWWWWWW
RRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRR
WWWWWWWRRWWWWWWW
WWWWWWWRRWWWWWWW
WWWWWWWRRWWWWWWW
WWWWWWWRRWWWWWWW
WWWWWWWRRWWWWWWW
"""

FLAG_RU = "\n".join(["W" * 16] * 4 + ["B" * 16] * 3 + ["R" * 16] * 4)

FLAG_QV = """
PPPPPPPPPPPPPPPP
PPPPPPyyyyPPPPPP
PPPPPyyPPyyPPPPP
PPPPPPPPPyyPPPPP
PPPPPPPPyyPPPPPP
PPPPPPPyyPPPPPPP
PPPPPPPyyPPPPPPP
PPPPPPPPPPPPPPPP
PPPPPPPyyPPPPPPP
PPPPPPPyyPPPPPPP
PPPPPPPPPPPPPPPP
"""

# Icons, 12 x 12, drawn in white ("W") or black ("K") over the button's own colour.
ASK = """
............
....WWWW....
...WW..WW...
.......WW...
......WW....
.....WW.....
.....WW.....
............
.....WW.....
.....WW.....
............
............
"""

COMMUNITY = """
............
..WW....WW..
.WWWW..WWWW.
.WWWW..WWWW.
..WW....WW..
............
.WWWW..WWWW.
WWWWWWWWWWWW
WWWWWWWWWWWW
WWWWWWWWWWWW
............
............
"""

NEWS = """
............
.WWWWWWWWW..
.W.......WW.
.W.WWWWW.WW.
.W.......WW.
.W.WWWWW.WW.
.W.......WW.
.W.WWWWW.WW.
.W.......WW.
.WWWWWWWWWW.
............
............
"""

PHONE = """
....KKKK....
...KKKKKK...
...K....K...
...K....K...
...K....K...
...K....K...
...K....K...
...K....K...
...KKKKKK...
...KKKKKK...
....KKKK....
............
"""

SCREEN = """
............
WWWWWWWWWWWW
W..........W
W..........W
W..........W
W..........W
W..........W
WWWWWWWWWWWW
.....WW.....
...WWWWWW...
............
............
"""

CLOSE = """
............
.KK......KK.
..KK....KK..
...KK..KK...
....KKKK....
.....KK.....
....KKKK....
...KK..KK...
..KK....KK..
.KK......KK.
............
............
"""

# The logo: the maker's mark, a five-by-five "m" of blocks, drawn in block by block, lit and held.
MARK = [
    "W.W.W",
    "WWWWW",
    "W.W.W",
    "W.W.W",
    "W.W.W",
]
CELL = 6
LOGO_W, LOGO_H = 48, 40


def logo_frames():
    blocks = [(x, y) for y in range(5) for x in range(5) if MARK[y][x] == "W"]
    blocks.sort(key=lambda b: (b[0] + b[1], b[1]))
    frames = []
    ox, oy = (LOGO_W - 5 * CELL) // 2, 2
    total = len(blocks)
    for f in range(30):
        shown = min(total, f + 1)
        flash = 20 <= f < 23
        img = [[(0, 0, 0, 0)] * LOGO_W for _ in range(LOGO_H)]
        for i, (bx, by) in enumerate(blocks[:shown]):
            fresh = i == shown - 1 and shown < total
            colour = (255, 255, 255, 255) if flash or fresh else (230, 120, 20, 255)
            for y in range(CELL - 1):
                for x in range(CELL - 1):
                    img[oy + by * CELL + y][ox + bx * CELL + x] = colour
        # The name bar under the mark grows from the middle once the mark stands.
        if f >= total:
            half = min(18, (f - total + 1) * 3)
            for y in range(34, 37):
                for x in range(LOGO_W // 2 - half, LOGO_W // 2 + half):
                    img[y][x] = (200, 200, 200, 255)
        frames.append([[c for px in row for c in px] for row in img])
    return frames


def write_png(path, w, h, rows):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png_bytes(w, h, rows))


def main():
    flags = os.path.join(GUI, "flags")
    save(os.path.join(flags, "en.png"), grid(FLAG_EN), COLOURS)
    save(os.path.join(flags, "ru.png"), grid(FLAG_RU), COLOURS)
    save(os.path.join(flags, "qv.png"), grid(FLAG_QV), COLOURS)
    icons = os.path.join(GUI, "icons")
    for name, art in (("ask", ASK), ("vk", COMMUNITY), ("fb", NEWS), ("plm", PHONE), ("stm", SCREEN),
                      ("close", CLOSE)):
        save(os.path.join(icons, name + ".png"), grid(art), COLOURS)
    clip = os.path.join(DATA, "clips", "zMorvaneLogo")
    for i, rows in enumerate(logo_frames()):
        write_png(os.path.join(clip, "%02d.png" % (i + 1)), LOGO_W, LOGO_H, [list(r) for r in rows])
    with open(os.path.join(clip, "clip.xml"), "w") as f:
        f.write('<clip>\n  <marker x="%d" y="%d"/>\n</clip>\n' % (LOGO_W // 2, LOGO_H // 2))


if __name__ == "__main__":
    main()
