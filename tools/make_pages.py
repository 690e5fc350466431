#!/usr/bin/env python3
"""Draws the pictures of the play page, the hero set-up page and the settings pages (original pixel art):

- maps/<season>/cover.png for every built-in season (89 x 62, shown inside the 91 x 64 cover) and
  generator/<world>_cover.png for the generated worlds;
- gui/assets/build.png (the cover of a player's own season), heapic.png (the 11 x 9 head that the face
  chooser recolours to the skin colour), skinpal.png (the skin palette), gpad.png (the game pad);
- gui/icons/ up, down, auto, nonauto, buy, head, body, legs, face and the generator's badge season_robo;
- gui/pads/default.png, the touch-pad sheet: direction pad 0,0 62x62; jump 63,0 and fire 63,32 30x30;
  corner button 94,0 16x13; q 94,14, r 94,30 and e 94,46 16x16.

Standard library only. Run from anywhere: python3 tools/make_pages.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_fonts import png_bytes  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
CLEAR = (0, 0, 0, 0)
BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)


class Rnd:
    """A small fixed generator so that the pictures come out the same at every run."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF or 1

    def next(self):
        self.s ^= (self.s << 13) & 0xFFFFFFFF
        self.s ^= self.s >> 17
        self.s ^= (self.s << 5) & 0xFFFFFFFF
        return self.s

    def int(self, lo, hi):
        return lo + self.next() % (hi - lo + 1)


class Pic:
    def __init__(self, w, h, fill=CLEAR):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x, y, w, h, c):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.put(xx, yy, c)

    def frame(self, x, y, w, h, c):
        self.rect(x, y, w, 1, c)
        self.rect(x, y + h - 1, w, 1, c)
        self.rect(x, y, 1, h, c)
        self.rect(x + w - 1, y, 1, h, c)

    def disc(self, cx, cy, r, c):
        for yy in range(int(cy - r) - 1, int(cy + r) + 2):
            for xx in range(int(cx - r) - 1, int(cx + r) + 2):
                if (xx + 0.5 - cx) ** 2 + (yy + 0.5 - cy) ** 2 <= r * r:
                    self.put(xx, yy, c)

    def ring(self, cx, cy, r, c):
        for yy in range(int(cy - r) - 1, int(cy + r) + 2):
            for xx in range(int(cx - r) - 1, int(cx + r) + 2):
                d = math.hypot(xx + 0.5 - cx, yy + 0.5 - cy)
                if r - 1 <= d <= r:
                    self.put(xx, yy, c)

    def line(self, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.put(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)

    def art(self, x, y, rows, palette):
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch in palette:
                    self.put(x + i, y + j, palette[ch])

    def blit(self, other, x, y):
        for j in range(other.h):
            for i in range(other.w):
                if other.px[j][i][3]:
                    self.put(x + i, y + j, other.px[j][i])

    def save(self, rel):
        path = os.path.join(DATA, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        rows = [[v for c in row for v in c] for row in self.px]
        with open(path, "wb") as f:
            f.write(png_bytes(self.w, self.h, rows))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3)) + (255,)


def sky(p, top, bottom):
    for y in range(p.h):
        p.rect(0, y, p.w, 1, mix(top, bottom, y / max(1, p.h - 1)))


def stars(p, rnd, n, limit_y, c=(235, 235, 200, 255)):
    for _ in range(n):
        p.put(rnd.int(0, p.w - 1), rnd.int(0, limit_y), c)


# 3 x 5 digits and capitals for the covers' lettering.
GLYPHS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"], "4": ["#.#", "#.#", "###", "..#", "..#"],
    "1": [".#.", "##.", ".#.", ".#.", "###"], "9": ["###", "#.#", "###", "..#", "###"],
}


def letters(p, x, y, text, c, scale=1):
    for ch in text:
        for j, row in enumerate(GLYPHS[ch]):
            for i, v in enumerate(row):
                if v == "#":
                    p.rect(x + i * scale, y + j * scale, scale, scale, c)
        x += 4 * scale


# ---------------------------------------------------------------- season and generator covers

def cover_zomtober():
    p, rnd = Pic(89, 62), Rnd(1031)
    sky(p, (24, 10, 48), (110, 40, 70))
    stars(p, rnd, 40, 30)
    p.disc(66, 14, 9, (250, 170, 60, 255))
    p.disc(69, 12, 8.5, mix((24, 10, 48), (110, 40, 70), 0.2))  # a crescent
    hill = (22, 14, 20, 255)
    for x in range(p.w):
        top = 44 + int(3 * math.sin(x / 9.0))
        p.rect(x, top, 1, p.h - top, hill)
    for gx in (8, 22, 51, 78):  # gravestones
        gy = 44 + int(3 * math.sin(gx / 9.0)) - 7
        p.rect(gx, gy + 1, 6, 8, (90, 90, 100, 255))
        p.rect(gx + 1, gy, 4, 1, (90, 90, 100, 255))
        p.rect(gx + 2, gy + 3, 2, 1, (50, 50, 60, 255))
    for dx, dy in ((36, 49), (62, 52)):  # pumpkins
        p.disc(dx, dy, 4, (235, 120, 20, 255))
        p.rect(dx - 1, dy - 6, 2, 2, (60, 120, 40, 255))
        p.put(dx - 2, dy - 1, (60, 20, 0, 255))
        p.put(dx + 1, dy - 1, (60, 20, 0, 255))
        p.rect(dx - 2, dy + 1, 4, 1, (60, 20, 0, 255))
    tree = (12, 8, 12, 255)
    p.rect(2, 20, 2, 26, tree)
    for i in range(6):
        p.line(3, 26 + i * 2, 3 + 5 - i // 2, 22 + i * 2, tree)
    return p


def cover_snowjungle():
    p, rnd = Pic(89, 62), Rnd(77)
    sky(p, (120, 160, 200), (215, 230, 240))
    for _ in range(60):
        p.put(rnd.int(0, 88), rnd.int(0, 61), WHITE)
    for tx in (10, 30, 52, 74):
        for k in range(4):
            w = 5 + k * 3
            p.rect(tx - w // 2 + 3, 18 + k * 7, w, 7, (40, 100, 70, 255))
            p.rect(tx - w // 2 + 3, 18 + k * 7, w, 2, (240, 248, 255, 255))
        p.rect(tx + 2, 46, 3, 5, (90, 60, 40, 255))
    p.rect(0, 50, 89, 12, (245, 250, 255, 255))
    return p


def cover_welcome404():

    p, rnd = Pic(89, 62), Rnd(404)
    sky(p, (10, 30, 20), (20, 60, 40))
    p.rect(14, 10, 61, 38, (60, 60, 70, 255))
    p.rect(17, 13, 55, 32, (10, 40, 20, 255))
    for y in range(13, 45, 2):
        p.rect(17, y, 55, 1, (16, 56, 30, 255))
    letters(p, 21, 19, "404", (90, 255, 120, 255), 4)
    for _ in range(12):
        y = rnd.int(13, 44)
        x = rnd.int(17, 60)
        p.rect(x, y, rnd.int(3, 10), 1, (200, 255, 210, 255))
    p.rect(38, 48, 13, 4, (60, 60, 70, 255))
    p.rect(30, 52, 29, 3, (60, 60, 70, 255))
    return p


def cover_moon1999():
    p, rnd = Pic(89, 62), Rnd(1999)
    sky(p, (2, 2, 12), (20, 20, 40))
    stars(p, rnd, 50, 40, WHITE)
    p.disc(20, 14, 7, (70, 120, 220, 255))  # the earth
    p.rect(16, 11, 4, 3, (60, 170, 80, 255))
    p.rect(21, 16, 3, 2, (60, 170, 80, 255))
    for x in range(p.w):
        top = 42 + int(2 * math.sin(x / 6.0) + math.sin(x / 2.3))
        p.rect(x, top, 1, p.h - top, (150, 150, 150, 255))
    for cx, cy, r in ((18, 52, 4), (55, 49, 3), (72, 56, 5)):
        p.disc(cx, cy, r, (110, 110, 115, 255))
        p.disc(cx + 1, cy + 1, r - 1.5, (130, 130, 135, 255))
    p.rect(60, 30, 1, 13, (200, 200, 200, 255))  # a flag
    p.rect(61, 30, 7, 5, (220, 40, 40, 255))
    letters(p, 66, 4, "1999", (220, 220, 220, 255))
    return p


def cover_rogue():
    p, rnd = Pic(89, 62), Rnd(9)
    p.rect(0, 0, 89, 62, (40, 30, 28, 255))
    for row in range(0, 62, 6):  # bricks
        off = 0 if (row // 6) % 2 == 0 else 6
        for x in range(-off, 89, 12):
            c = mix((70, 55, 50), (95, 75, 65), rnd.int(0, 10) / 10)
            p.rect(x + 1, row + 1, 11, 5, c)
    p.rect(30, 18, 29, 44, (12, 8, 8, 255))  # the doorway
    p.disc(44.5, 18, 14.5, (12, 8, 8, 255))
    for tx in (18, 70):  # torches
        p.rect(tx, 22, 2, 8, (110, 70, 30, 255))
        p.disc(tx + 1, 19, 3, (255, 170, 40, 255))
        p.disc(tx + 1, 18, 1.5, (255, 240, 150, 255))
    p.disc(44, 50, 5, (200, 170, 40, 255))  # treasure
    p.rect(39, 50, 11, 6, (150, 90, 30, 255))
    p.rect(39, 52, 11, 1, (230, 200, 60, 255))
    p.disc(40, 40, 1, (230, 40, 40, 255))  # eyes in the dark
    p.disc(48, 40, 1, (230, 40, 40, 255))
    return p


def cover_jungle():
    p, rnd = Pic(89, 62), Rnd(21)
    sky(p, (20, 50, 30), (50, 90, 40))
    for _ in range(9):  # vines
        x = rnd.int(0, 88)
        for y in range(0, rnd.int(20, 60)):
            p.put(x + int(2 * math.sin(y / 5.0 + x)), y, (30, 120, 40, 255))
            if y % 7 == 3:
                p.rect(x + 1, y, 3, 2, (70, 170, 60, 255))
    p.rect(0, 52, 89, 10, (60, 40, 25, 255))
    for x in range(0, 89, 3):
        p.rect(x, 50 - (x * 7) % 3, 2, 3, (40, 140, 50, 255))
    p.disc(60, 44, 6, (120, 30, 40, 255))  # something with teeth
    for i in range(5):
        p.put(56 + 2 * i, 44, WHITE)
    p.put(58, 41, (255, 230, 60, 255))
    p.put(62, 41, (255, 230, 60, 255))
    return p


def build_cover():
    p = Pic(89, 62, (30, 70, 130, 255))
    for x in range(0, 89, 8):
        p.rect(x, 0, 1, 62, (60, 110, 170, 255))
    for y in range(0, 62, 8):
        p.rect(0, y, 89, 1, (60, 110, 170, 255))
    p.rect(20, 10, 2, 40, (240, 190, 40, 255))  # a crane
    p.rect(20, 10, 45, 2, (240, 190, 40, 255))
    for i in range(0, 40, 4):
        p.line(20, 10 + i, 22, 14 + i, (200, 150, 20, 255))
    p.rect(56, 12, 1, 14, (200, 200, 200, 255))
    p.rect(52, 26, 9, 6, (190, 80, 50, 255))
    for bx, by in ((30, 44), (40, 44), (50, 44), (35, 38), (45, 38), (40, 32)):  # a pile of bits
        p.rect(bx, by, 9, 5, (190, 80, 50, 255))
        p.frame(bx, by, 9, 5, (120, 40, 30, 255))
    return p


# ---------------------------------------------------------------- small pictures

ICON = {"K": BLACK, "W": WHITE, "G": (120, 120, 120, 255), "y": (230, 190, 20, 255),
        "o": (200, 120, 30, 255), "r": (200, 40, 40, 255), "s": (240, 190, 150, 255)}

UP = [
    "....K....",
    "...KKK...",
    "..KKKKK..",
    ".KKKKKKK.",
    "KKKKKKKKK",
    "...KKK...",
    "...KKK...",
    "...KKK...",
]

AUTO = [
    ".o..o..o.",
    "ooooooooo",
    "yyyyyyyyy",
    "yyyyyyyyy",
    "GGGGGGGGG",
]

NONAUTO = [
    "....o....",
    "...ooo...",
    "...yyy...",
    "...yyy...",
    "...GGG...",
]

BUY = [
    "..yyyyy..",
    ".yyoooyy.",
    "yyoyyyoyy",
    "yyoyyyyyy",
    "yyyoooyyy",
    "yyyyyyoyy",
    "yyoyyyoyy",
    ".yyoooyy.",
    "..yyyyy..",
]

HEAD = [
    "....KKKKK.....",
    "...KsssssK....",
    "..KsssssssK...",
    "..KssKsKssK...",
    "..KsssssssK...",
    "..KssKKKssK...",
    "...KsssssK....",
    "....KKKKK.....",
]

BODY = [
    "...KK....KK...",
    "..KGGKKKKGGK..",
    ".KGGGGGGGGGGK.",
    "KGGKGGGGGGKGGK",
    "KGKKGGGGGGKKGK",
    "KK.KGGGGGGK.KK",
    "...KGGGGGGK...",
    "...KKKKKKKK...",
]

LEGS = [
    "..KKKKKKKKK...",
    "..KGGGGGGGK...",
    "..KGGGKGGGK...",
    "..KGGK.KGGK...",
    "..KGGK.KGGK...",
    "..KGGK.KGGK...",
    ".KKGGK.KGGKK..",
    ".KKKKK.KKKKK..",
]

FACE = [
    "..KKKKKK..",
    ".K......K.",
    "K..K..K..K",
    "K........K",
    "K.K....K.K",
    "K..KKKK..K",
    ".K......K.",
    "..KKKKKK..",
]

ROBO = [
    ".....r.....",
    ".....K.....",
    ".KKKKKKKKK.",
    "KGGGGGGGGGK",
    "KGyyGGGyyGK",
    "KGyyGGGyyGK",
    "KGGGGGGGGGK",
    "KGKWKWKWKGK",
    ".KKKKKKKKK.",
]

# The head the face chooser recolours: only its opacity counts. Faces are drawn from its top left corner.
HEAPIC = [
    "..#######..",
    ".#########.",
    "###########",
    "###########",
    "###########",
    "###########",
    ".#########.",
    "..#######..",
    "....###....",
]


def gamepad():
    p = Pic(60, 30)
    body = (70, 70, 80, 255)
    p.disc(12, 17, 11, body)
    p.disc(47, 17, 11, body)
    p.rect(12, 8, 35, 18, body)
    p.rect(8, 15, 9, 3, BLACK)  # the cross
    p.rect(11, 12, 3, 9, BLACK)
    for (x, y, c) in ((47, 12, (40, 170, 60, 255)), (52, 17, (200, 40, 40, 255)), (42, 17, (40, 90, 210, 255)),
                      (47, 22, (230, 190, 20, 255))):
        p.disc(x, y, 2, c)
    p.rect(25, 14, 4, 2, (150, 150, 160, 255))
    p.rect(31, 14, 4, 2, (150, 150, 160, 255))
    return p


def skin_palette():
    """26 x 7: skin tones from pale to dark across, lighter to darker down, and a few odd colours."""
    p = Pic(26, 7)
    tones = [(255, 224, 196), (255, 205, 170), (255, 192, 140), (235, 170, 120), (215, 150, 100), (190, 125, 80),
             (160, 100, 60), (130, 80, 50), (100, 60, 35), (70, 42, 25)]
    odd = [(140, 200, 120), (120, 170, 230), (200, 140, 220), (230, 230, 230), (250, 120, 110), (160, 160, 160)]
    row_colours = []
    for i in range(20):
        t = i / 19 * (len(tones) - 1)
        a, b = tones[int(t)], tones[min(len(tones) - 1, int(t) + 1)]
        row_colours.append(mix(a, b, t - int(t))[:3])
    row_colours += odd
    for x, c in enumerate(row_colours):
        for y in range(7):
            k = (y - 3) / 3 * 0.35
            shade = mix(c, (255, 255, 255) if k < 0 else (0, 0, 0), abs(k))
            p.put(x, y, shade)
    return p


def pad_sheet():
    p = Pic(110, 62)
    grey, light, dark = (90, 90, 100, 200), (200, 200, 210, 230), (40, 40, 50, 230)
    # Direction pad, 62 x 62.
    p.disc(31, 31, 30.5, grey)
    p.ring(31, 31, 30.5, dark)
    p.rect(25, 6, 12, 50, light)
    p.rect(6, 25, 50, 12, light)
    for (x0, y0, x1, y1) in ((31, 9, 31, 14), (31, 48, 31, 53), (9, 31, 14, 31), (48, 31, 53, 31)):
        p.line(x0, y0, x1, y1, dark)
    p.art(28, 8, ["...#...", "..###..", ".#####."], {"#": dark})
    p.art(28, 51, [".#####.", "..###..", "...#..."], {"#": dark})
    p.art(8, 28, ["..#", ".##", "###", ".##", "..#"], {"#": dark})
    p.art(51, 28, ["#..", "##.", "###", "##.", "#.."], {"#": dark})
    # Jump and fire, 30 x 30.
    for (ox, oy, c) in ((63, 0, (40, 170, 60, 220)), (63, 32, (200, 40, 40, 220))):
        p.disc(ox + 15, oy + 15, 14.5, c)
        p.ring(ox + 15, oy + 15, 14.5, dark)
    p.art(72, 8, ["....#....", "...###...", "..#####..", ".#######.", "...###...", "...###...", "...###...",
                  "...###..."], {"#": WHITE})
    p.ring(78, 47, 7, WHITE)
    p.rect(77, 38, 2, 18, WHITE)
    p.rect(69, 46, 18, 2, WHITE)
    # Corner button 16 x 13 (pause), then q, r, e 16 x 16.
    p.rect(94, 0, 16, 13, grey)
    p.frame(94, 0, 16, 13, dark)
    p.rect(99, 3, 2, 7, WHITE)
    p.rect(103, 3, 2, 7, WHITE)
    small = {"q": (94, 14, (230, 120, 20, 220), [".##.", "#..#", "#..#", "#.##", ".###"]),
             "r": (94, 30, (40, 90, 210, 220), ["###.", "#..#", "###.", "#.#.", "#..#"]),
             "e": (94, 46, (230, 190, 20, 220), ["####", "#...", "###.", "#...", "####"])}
    for ox, oy, c, glyph in small.values():
        p.disc(ox + 8, oy + 8, 7.5, c)
        p.ring(ox + 8, oy + 8, 7.5, dark)
        p.art(ox + 6, oy + 5, glyph, {"#": WHITE})
    return p


def icon(rows, palette=ICON):
    p = Pic(max(len(r) for r in rows), len(rows))
    p.art(0, 0, rows, palette)
    return p


def main():
    for season, draw in (("zomtober", cover_zomtober), ("snowjungle", cover_snowjungle),
                         ("welcome404", cover_welcome404), ("moon1999", cover_moon1999)):
        draw().save("maps/%s/cover.png" % season)
    cover_rogue().save("generator/rogue_cover.png")
    cover_jungle().save("generator/jungle_cover.png")
    build_cover().save("gui/assets/build.png")
    icon(HEAPIC, {"#": (255, 192, 140, 255)}).save("gui/assets/heapic.png")
    skin_palette().save("gui/assets/skinpal.png")
    gamepad().save("gui/assets/gpad.png")
    pad_sheet().save("gui/pads/default.png")
    icon(UP).save("gui/icons/up.png")
    icon(UP[::-1]).save("gui/icons/down.png")
    icon(AUTO).save("gui/icons/auto.png")
    icon(NONAUTO).save("gui/icons/nonauto.png")
    icon(BUY).save("gui/icons/buy.png")
    icon(HEAD).save("gui/icons/head.png")
    icon(BODY).save("gui/icons/body.png")
    icon(LEGS).save("gui/icons/legs.png")
    icon(FACE).save("gui/icons/face.png")
    icon(ROBO).save("gui/icons/season_robo.png")


if __name__ == "__main__":
    main()
