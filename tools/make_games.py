#!/usr/bin/env python3
"""Draws the picture sheets of the micro-games.

Writes data/textures/games/landing/sprite.png (the instrument panel of the landing game, 147 x 224) and
data/textures/games/carmos/sprite.png (road, car and buildings of the cars game, 79 x 47). Every piece sits
at the rectangle that its game cuts; the layout is listed beside each drawing below.
Run from anywhere: python3 tools/make_games.py
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pixel_sheet  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "textures", "games")

CLEAR = (0, 0, 0, 0)

# A 3 x 5 pixel font for the panel's labels; "#" is ink.
FONT = {
    "A": ["###", "#.#", "###", "#.#", "#.#"],
    "C": ["###", "#..", "#..", "#..", "###"],
    "D": ["##.", "#.#", "#.#", "#.#", "##."],
    "F": ["###", "#..", "##.", "#..", "#.."],
    "G": ["###", "#..", "#.#", "#.#", "###"],
    "H": ["#.#", "#.#", "###", "#.#", "#.#"],
    "I": ["###", ".#.", ".#.", ".#.", "###"],
    "K": ["#.#", "#.#", "##.", "#.#", "#.#"],
    "L": ["#..", "#..", "#..", "#..", "###"],
    "N": ["#.#", "###", "###", "#.#", "#.#"],
    "O": ["###", "#.#", "#.#", "#.#", "###"],
    "P": ["###", "#.#", "###", "#..", "#.."],
    "R": ["###", "#.#", "##.", "#.#", "#.#"],
    "S": ["###", "#..", "###", "..#", "###"],
    "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "W": ["#.#", "#.#", "###", "###", "#.#"],
    "Y": ["#.#", "#.#", ".#.", ".#.", ".#."],
    # Cyrillic
    "А": ["###", "#.#", "###", "#.#", "#.#"],
    "Д": [".#.", "#.#", "#.#", "###", "#.#"],
    "З": ["##.", "..#", ".#.", "..#", "##."],
    "К": ["#.#", "#.#", "##.", "#.#", "#.#"],
    "Н": ["#.#", "#.#", "###", "#.#", "#.#"],
    "О": ["###", "#.#", "#.#", "#.#", "###"],
    "П": ["###", "#.#", "#.#", "#.#", "#.#"],
    "С": ["###", "#..", "#..", "#..", "###"],
    "У": ["#.#", "#.#", "###", "..#", "##."],
    "Х": ["#.#", "#.#", ".#.", "#.#", "#.#"],
    " ": ["...", "...", "...", "...", "..."],
}


class Sheet(pixel_sheet.Sheet):
    def text(self, x, y, s, c):
        for i, ch in enumerate(s):
            self.art(x + 4 * i, y, FONT[ch], {"#": c})

    def text_centred(self, x, y, w, s, c):
        self.text(x + (w - (4 * len(s) - 1)) // 2, y, s, c)


# ---- landing -------------------------------------------------------------------------------------------

PANEL = (62, 70, 78, 255)
PANEL_LIGHT = (96, 106, 116, 255)
PANEL_DARK = (30, 34, 40, 255)
BEZEL = (18, 20, 24, 255)
FACE = (14, 22, 30, 255)
STRIP = (6, 10, 14, 255)
AMBER = (255, 176, 0, 255)
YELLOW = (255, 220, 0, 255)
WHITE = (235, 235, 235, 255)
DIM_GREEN = (20, 90, 40, 255)
SKY = (32, 72, 132, 255)
GROUND = (108, 70, 32, 255)
RED = (200, 30, 30, 255)
DARK_RED = (110, 14, 14, 255)
GREEN = (30, 150, 60, 255)
DARK_GREEN = (14, 80, 30, 255)
BLACK = (0, 0, 0, 255)


def landing_frame(s):
    """The panel frame "bord" at 0, 0, 147 x 110, with a window over the instruments (22, 3, 103 x 102)."""
    s.rect(0, 0, 147, 110, PANEL)
    s.rect(0, 0, 147, 1, PANEL_LIGHT)
    s.rect(0, 0, 1, 110, PANEL_LIGHT)
    s.rect(0, 109, 147, 1, PANEL_DARK)
    s.rect(146, 0, 1, 110, PANEL_DARK)
    s.frame(22, 3, 103, 102, BEZEL)
    s.frame(23, 4, 101, 100, BEZEL)
    s.rect(24, 5, 99, 98, CLEAR)
    for x, y in ((3, 2), (18, 2), (3, 106), (18, 106), (128, 2), (143, 2), (128, 106), (143, 106)):
        s.dot(x, y, PANEL_DARK)
    # Lamp sockets under the warnings, button wells under the four buttons.
    for x, y, w, h in ((5, 5, 12, 8), (5, 14, 12, 8), (4, 79, 13, 11), (4, 91, 13, 11)):
        s.rect(x, y, w, h, PANEL_DARK)
    for x, y in ((2, 37), (127, 37), (2, 56), (127, 56)):
        s.rect(x - 1, y - 1, 20, 20, PANEL_DARK)


def landing_background(s):
    """The instrument face at 0, 110, 103 x 102 (drawn at 22, 3 of the panel; local = panel - 22, 3)."""
    ox, oy = 0, 110
    s.rect(ox, oy, 103, 102, FACE)
    # Text strip behind the blinker; the altitude marker is cut from its left end.
    s.rect(ox + 5, oy + 8, 92, 6, STRIP)
    s.rect(ox + 7, oy + 8, 9, 1, YELLOW)
    # Attitude: sky over ground, horizon at the pointer's middle, the centre gates a fifth of the way out.
    s.rect(ox + 2, oy + 17, 84, 36, SKY)
    s.rect(ox + 2, oy + 53, 84, 22, GROUND)
    s.rect(ox + 2, oy + 53, 84, 1, WHITE)
    for gx in (37, 51):
        s.rect(ox + gx, oy + 50, 1, 7, WHITE)
    for k in range(1, 4):
        s.rect(ox + 38, oy + 53 - 8 * k, 13, 1, (150, 180, 220, 255))
    # Sky pointer; the position square is cut from it.
    s.rect(ox + 42, oy + 35, 3, 3, YELLOW)
    # Altitude scale.
    s.rect(ox + 88, oy + 23, 11, 50, STRIP)
    for k in range(0, 50, 5):
        s.rect(ox + 88, oy + 23 + k, 3 if k % 10 else 5, 1, WHITE)
    s.rect(ox + 88, oy + 70, 11, 1, RED)
    # Bottom row: pitch drift, position, yaw drift.
    s.rect(ox + 4, oy + 75, 33, 17, BLACK)
    s.rect(ox + 4, oy + 83, 33, 1, DIM_GREEN)
    s.rect(ox + 39, oy + 74, 25, 25, BLACK)
    s.rect(ox + 51, oy + 76, 1, 21, DIM_GREEN)
    s.rect(ox + 41, oy + 86, 21, 1, DIM_GREEN)
    s.frame(ox + 49, oy + 84, 5, 5, DIM_GREEN)
    s.rect(ox + 66, oy + 75, 33, 17, BLACK)
    s.rect(ox + 82, oy + 75, 1, 17, DIM_GREEN)


def lamp(s, x, y, w, h, word, fill, edge):
    s.rect(x, y, w, h, fill)
    s.frame(x, y, w, h, edge)
    s.text_centred(x, y + (h - 5) // 2, w, word, WHITE)


def landing_pieces(s):
    # Text strips of the blinker: 0, 212 and 0, 218, 92 x 6.
    for y, words in ((212, "ЗАХОД НА ПОСАДКУ"), (218, "FINAL APPROACH")):
        s.rect(0, y, 92, 6, STRIP)
        s.text_centred(0, y, 92, words, AMBER)
    # Warnings.
    lamp(s, 103, 146, 12, 8, "PT", RED, DARK_RED)      # pitch
    lamp(s, 115, 146, 12, 8, "YW", RED, DARK_RED)      # yaw
    lamp(s, 116, 154, 13, 11, "ALT", AMBER, (140, 90, 0, 255))
    lamp(s, 103, 154, 13, 11, "LND", AMBER, (140, 90, 0, 255))
    # Position triangle, 103, 165, 11 x 15: apex up.
    for row in range(15):
        half = row * 5 // 14
        s.rect(103 + 5 - half, 165 + row, 2 * half + 1, 1, (255, 140, 0, 255))
        s.dot(103 + 5 - half, 165 + row, WHITE)
        s.dot(103 + 5 + half, 165 + row, WHITE)
    s.rect(103, 179, 11, 1, WHITE)
    # Aircraft and crashed aircraft, seen from above, heading right.
    plane = ["......##.......",
             "......###......",
             "#.....####.....",
             "##############.",
             "###############",
             "#.....####.....",
             "......###......",
             "......##......."]
    s.art(114, 173, plane, {"#": WHITE})
    s.rect(116, 176, 11, 2, (170, 180, 190, 255))
    crash = ["..r...#........",
             ".rory.##..o....",
             "#.ror.##.......",
             "##.#.#####.#...",
             "####..#.###.#..",
             "#..o..###..r...",
             "..ryr..##.ror..",
             "...r.....roy..."]
    s.art(114, 165, crash, {"#": (120, 120, 125, 255), "r": RED, "o": (255, 120, 0, 255), "y": YELLOW})
    # Loss and win pictures.
    lamp(s, 103, 181, 28, 10, "CRASH", RED, DARK_RED)
    s.rect(116, 191, 20, 13, GREEN)
    s.frame(116, 191, 20, 13, DARK_GREEN)
    s.text(118, 195, "OK", WHITE)
    s.art(126, 194, ["......#", ".....#.", "#...#..", ".#.#...", "..#...."], {"#": WHITE})
    # Button faces: up 111, 207 (7 x 4), down 103, 207, left 118, 204 (4 x 7), right 123, 204.
    up = ["...#...", "..###..", ".#####.", "#######"]
    s.art(111, 207, up, {"#": BLACK})
    s.art(103, 207, list(reversed(up)), {"#": BLACK})
    left = ["...#", "..##", ".###", "####", ".###", "..##", "...#"]
    s.art(118, 204, left, {"#": BLACK})
    s.art(123, 204, [r[::-1] for r in left], {"#": BLACK})
    # Landing strip, 139, 110, 8 x 53, lengthwise down the sheet (the game turns it across).
    s.rect(139, 110, 8, 53, (64, 64, 68, 255))
    s.rect(139, 110, 1, 53, WHITE)
    s.rect(146, 110, 1, 53, WHITE)
    for y in range(116, 157, 6):
        s.rect(142, y, 2, 3, WHITE)
    for x in range(141, 145, 2):
        s.rect(x, 111, 1, 3, WHITE)
        s.rect(x, 159, 1, 3, WHITE)


def make_landing():
    s = Sheet(147, 224)
    landing_frame(s)
    landing_background(s)
    landing_pieces(s)
    s.save(os.path.join(ROOT, "landing", "sprite.png"))


# ---- cars ----------------------------------------------------------------------------------------------

ASPHALT = (70, 70, 76, 255)
PAVEMENT = (150, 150, 140, 255)
KERB = (205, 205, 195, 255)


def make_cars():
    s = Sheet(79, 47)
    # Lane pattern 0, 0, 61 x 6: edge lines and two dashed lane marks.
    s.rect(0, 0, 61, 6, ASPHALT)
    s.rect(0, 0, 1, 6, WHITE)
    s.rect(60, 0, 1, 6, WHITE)
    for x in (20, 40):
        s.rect(x, 0, 1, 3, WHITE)
    # Roadside row 0, 6, 79 x 1: pavement and kerbs on both sides of the road.
    s.rect(0, 6, 79, 1, ASPHALT)
    s.rect(0, 6, 8, 1, PAVEMENT)
    s.dot(8, 6, KERB)
    s.dot(70, 6, KERB)
    s.rect(71, 6, 8, 1, PAVEMENT)
    # Car 0, 7, 7 x 15, seen from above, heading up.
    car = [".yRRRy.",
           "RRRRRRR",
           "RRRRRRR",
           "KRbbbRK",
           "KbbbbbK",
           "RRRRRRR",
           "RRRRRRR",
           "RRRRRRR",
           "RRRRRRR",
           "RbbbbbR",
           "KRbbbRK",
           "KRRRRRK",
           "RRRRRRR",
           "RRRRRRR",
           ".rRRRr."]
    s.art(0, 7, car, {"R": (200, 34, 34, 255), "r": (120, 10, 10, 255), "y": YELLOW, "b": (40, 60, 110, 255),
                      "K": BLACK})
    # Buildings 16 + 7i, 7, 7 x 40: roofs seen from above, each its own colour and roof fittings.
    roofs = [(150, 72, 52), (122, 122, 132), (188, 168, 128), (72, 92, 142), (72, 122, 82), (160, 110, 60),
             (100, 100, 100), (176, 84, 84), (90, 130, 140)]
    rnd = random.Random(28)
    for i, (r, g, b) in enumerate(roofs):
        x = 16 + 7 * i
        roof = (r, g, b, 255)
        edge = (r * 3 // 5, g * 3 // 5, b * 3 // 5, 255)
        light = (min(255, r + 40), min(255, g + 40), min(255, b + 40), 255)
        s.rect(x, 7, 7, 40, roof)
        s.frame(x, 7, 7, 40, edge)
        for _ in range(rnd.randint(1, 3)):  # roof sections
            s.rect(x + 1, 8 + rnd.randint(4, 34), 5, 1, edge)
        for _ in range(rnd.randint(2, 4)):  # vents and units
            s.rect(x + rnd.randint(1, 4), 8 + rnd.randint(1, 36), 2, 2, light)
    s.save(os.path.join(ROOT, "carmos", "sprite.png"))


def main():
    make_landing()
    make_cars()


if __name__ == "__main__":
    main()
