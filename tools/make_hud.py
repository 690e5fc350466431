#!/usr/bin/env python3
"""Draws the in-round HUD pictures of data/textures/gui/ (the round's atlas names them "g" + file name).

The main bar (barback.png 49 x 18 with the tracks of its four bars; the one-pixel-wide bars healthbar,
flybar, ragebar and ammobar that the HUD stretches), the magazine digits dig_0..dig_9 and the blank dig_n
(5 x 7), the blank spare-round cell sml_z and the thousands sign sml_k (3 x 5; the digits sml_0..sml_9,
which the field's floating texts share, come from tools/make_field_gui.py), the no-air icon icn_oxy (7 x 5) and the hero slots deadhead, chosen and waiter (15 x 16) with the waiting
hero's health strip hbar (15 x 2).
The touch pad's sheet data/gui/pads/default.png comes from tools/make_pages.py.
Run from anywhere: python3 tools/make_hud.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pixel_sheet  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "textures", "gui")

INK = (12, 10, 16, 255)
PANEL = (34, 30, 42, 230)
EDGE_LIGHT = (96, 88, 110, 255)
WHITE = (246, 240, 226, 255)
SHADOW = (20, 16, 24, 200)

# 4 x 7 magazine digits ("#" ink); a fifth column carries the shadow.
BIG = [
    [".##.", "#..#", "#.##", "##.#", "#..#", "#..#", ".##."],
    ["..#.", ".##.", "..#.", "..#.", "..#.", "..#.", ".###"],
    [".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"],
    [".##.", "#..#", "...#", "..#.", "...#", "#..#", ".##."],
    ["...#", "..##", ".#.#", "#..#", "####", "...#", "...#"],
    ["####", "#...", "###.", "...#", "...#", "#..#", ".##."],
    [".##.", "#...", "###.", "#..#", "#..#", "#..#", ".##."],
    ["####", "...#", "..#.", "..#.", ".#..", ".#..", ".#.."],
    [".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."],
    [".##.", "#..#", "#..#", ".###", "...#", "..#.", ".##."],
]

# 3 x 5 thousands sign of the spare rounds.
THOUSANDS = ["#..", "#.#", "##.", "#.#", "#.#"]

OXY = [".bbb...", "b.W.b.r", "b...b.r", "b...b..", ".bbb..r"]


class Sheet(pixel_sheet.Sheet):
    def save(self, name):
        super().save(os.path.join(OUT, name))


def column(colours):
    """A bar picture: one pixel wide, one colour per row, top to bottom."""
    s = Sheet(1, len(colours))
    for y, c in enumerate(colours):
        s.dot(0, y, c)
    return s


def bar_back():
    s = Sheet(49, 18, PANEL)
    s.frame(0, 0, 49, 18, EDGE_LIGHT, INK)
    s.rect(1, 1, 47, 5, (70, 20, 22, 255))      # health track
    s.rect(1, 7, 19, 10, (52, 42, 20, 255))     # ammunition track, under the magazine digits
    s.rect(21, 7, 27, 2, (18, 40, 70, 255))     # air track
    s.rect(21, 10, 27, 2, (24, 56, 24, 255))    # jetpack track
    s.rect(21, 12, 12, 5, (22, 20, 28, 255))    # spare-round cells
    return s


def slot(border, fill):
    s = Sheet(15, 16, fill)
    s.frame(0, 0, 15, 16, border, border)
    return s


def main():
    bar_back().save("barback.png")
    column([(240, 90, 80, 255), (226, 52, 44, 255), (206, 38, 34, 255), (180, 28, 28, 255),
            (140, 20, 22, 255)]).save("healthbar.png")
    column([(250, 206, 96, 255), (232, 178, 54, 255), (214, 156, 40, 255), (196, 138, 32, 255),
            (180, 122, 28, 255), (164, 108, 24, 255), (150, 96, 22, 255), (136, 86, 20, 255),
            (122, 76, 18, 255), (104, 64, 16, 255)]).save("ammobar.png")
    column([(120, 210, 255, 255), (60, 150, 230, 255)]).save("ragebar.png")
    column([(150, 240, 110, 255), (80, 180, 60, 255)]).save("flybar.png")

    for d, rows in enumerate(BIG):
        s = Sheet(5, 7)
        s.art(1, 1, rows, {"#": SHADOW})  # a shadow one pixel right and down
        s.art(0, 0, rows, {"#": WHITE})
        s.save("dig_%d.png" % d)
    Sheet(5, 7).save("dig_n.png")
    Sheet(3, 5).save("sml_z.png")
    k = Sheet(3, 5)
    k.art(0, 0, THOUSANDS, {"#": (250, 206, 96, 255)})
    k.save("sml_k.png")
    oxy = Sheet(7, 5)
    oxy.art(0, 0, OXY, {"b": (90, 180, 255, 255), "W": WHITE, "r": (230, 50, 40, 255)})
    oxy.save("icn_oxy.png")

    dead = slot((70, 64, 70, 255), (30, 28, 34, 200))
    dead.art(4, 5, ["#.....#", ".#...#.", "..#.#..", "...#...", "..#.#..", ".#...#.", "#.....#"],
             {"#": (150, 40, 40, 255)})
    dead.save("deadhead.png")
    slot((255, 212, 0, 255), (60, 50, 20, 160)).save("chosen.png")
    slot((120, 116, 130, 255), (40, 38, 48, 160)).save("waiter.png")
    hbar = Sheet(15, 2)
    hbar.rect(0, 0, 15, 1, (120, 230, 90, 255))
    hbar.rect(0, 1, 15, 1, (60, 160, 50, 255))
    hbar.save("hbar.png")


if __name__ == "__main__":
    main()
