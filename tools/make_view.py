#!/usr/bin/env python3
"""Writes the pictures of the game view (original pixel art): room backgrounds (plain and parallax),
the weather sheets and the water of "textures/precipitation", and the bosses, the witch and the
artillery gun with their pattern files under "units/".

Standard library only. Run from anywhere: python3 tools/make_view.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_bits import Rnd, blank, png, shade  # noqa: E402
from make_units import disc, fill, outline, write_text, write_units  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
BACKS = os.path.join(DATA, "textures", "backgrounds")
WEATHER = os.path.join(DATA, "textures", "precipitation")
UNITS = os.path.join(DATA, "units")

# The parallax background of the first episode's outdoor room: near strip, far strip and sky cut from
# one picture (x-y-w-h each).
PARALLAX = "$bbs_0-0-256-48_0-48-256-64_256-0-16-112_dusk"
PLAIN = "cavewall"


def lerp(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3)) + (255,)


def ridge(w, h, base, top, seed, rough, waves):
    """A tileable strip of hills: a skyline of summed sines (whole periods over w), filled below."""
    r = Rnd(seed)
    phases = [r.next() * 2 * math.pi for _ in waves]
    px = blank(w, h)
    lines = []
    for x in range(w):
        s = sum(a * math.sin(2 * math.pi * k * x / w + p) for (k, a), p in zip(waves, phases))
        line = int(top + s)
        lines.append(line)
        for y in range(max(0, line), h):
            d = (y - line) / max(1, h - line)
            c = shade(base, 1.15 - 0.45 * d + (r.next() - 0.5) * rough)
            px[y][x] = c
        if 0 <= line < h:
            px[line][x] = shade(base, 1.4)
    return px, lines


def parallax():
    w, h = 272, 112
    px = blank(w, h)
    near, line = ridge(256, 48, (52, 92, 60, 255), 14, 3, 0.08, [(2, 6), (5, 3), (11, 1.5)])
    # a few trees standing on the near hills
    r = Rnd(9)
    for i in range(9):
        tx = 3 + int(r.next() * 250)
        foot = line[tx] + 2
        for y in range(10):
            for x in range(-3, 4):
                yy = foot - 10 + y
                if abs(x) <= y // 3 + 1 and 0 <= tx + x < 256 and 0 <= yy < 48:
                    near[yy][tx + x] = shade((30, 70, 40, 255), 0.9 + r.next() * 0.2)
    far, _ = ridge(256, 64, (96, 92, 140, 255), 18, 4, 0.05, [(1, 10), (3, 6), (7, 2)])
    for y in range(48):
        px[y][0:256] = near[y]
    for y in range(64):
        px[48 + y][0:256] = far[y]
    for y in range(112):  # the sky: dusk from deep blue to orange near the horizon
        t = y / 111
        c = lerp((40, 48, 110), (250, 160, 90), t * t)
        for x in range(256, 272):
            px[y][x] = c
    return w, h, px


def cave_wall():
    w, h = 128, 96
    r = Rnd(21)
    px = blank(w, h)
    for y in range(h):
        for x in range(w):
            n = 0.8 + r.next() * 0.15 + 0.12 * math.sin(x / 7.0 + math.sin(y / 5.0) * 2)
            px[y][x] = shade((58, 52, 64, 255), n)
    for i in range(40):  # cracks and pebbles
        cx, cy = int(r.next() * w), int(r.next() * h)
        for k in range(int(3 + r.next() * 6)):
            xx, yy = (cx + k) % w, (cy + int(k * (r.next() - 0.5) * 2)) % h
            px[yy][xx] = (34, 30, 40, 255)
    return w, h, px


def rain():
    w, h = 64, 64
    r = Rnd(31)
    px = blank(w, h)
    for i in range(26):
        x, y, n = int(r.next() * w), int(r.next() * h), 3 + int(r.next() * 4)
        for k in range(n):
            px[(y + k) % h][x] = (170, 200, 255, 90 + 20 * k)
    return w, h, px


def fog():
    w, h = 128, 64
    r = Rnd(41)
    blobs = [(r.next() * w, r.next() * h, 8 + r.next() * 18) for _ in range(14)]
    px = blank(w, h)
    for y in range(h):
        for x in range(w):
            a = 0.0
            for bx, by, br in blobs:  # distances wrap round, so the sheet tiles
                dx = min(abs(x - bx), w - abs(x - bx))
                dy = min(abs(y - by), h - abs(y - by))
                d = math.hypot(dx, dy) / br
                if d < 1:
                    a += (1 - d) * 0.35
            a = min(0.5, a)
            if a > 0.02:
                px[y][x] = (225, 230, 235, int(a * 255))
    return w, h, px


def snow():
    w, h = 64, 64
    r = Rnd(51)
    px = blank(w, h)
    for i in range(30):
        x, y = int(r.next() * w), int(r.next() * h)
        px[y][x] = (255, 255, 255, 230)
        if r.next() < 0.35:
            px[y][(x + 1) % w] = (235, 240, 255, 160)
            px[(y + 1) % h][x] = (235, 240, 255, 160)
    return w, h, px


def water():
    w, h = 8, 32
    px = blank(w, h)
    for y in range(h):
        t = y / (h - 1)
        c = lerp((70, 150, 210), (20, 50, 110), t)
        for x in range(w):
            px[y][x] = c[:3] + (int(130 + 70 * t),)
    for x in range(w):
        px[0][x] = (200, 235, 255, 200)
    return w, h, px


def cut(*parts):
    """A pattern file: (name, x, y, w, h) of every part; "main" is the body picture."""
    return "<cut>\n" + "".join('  <%s x="%d" y="%d" w="%d" h="%d" r="0"/>\n' % p for p in parts) + "</cut>\n"


def paste(dst, src, x0, y0):
    for y, row in enumerate(src):
        for x, c in enumerate(row):
            if c[3]:
                dst[y0 + y][x0 + x] = c


def kadrom():
    """The floating head: a skull with a glass dome over the brain, a face plate, eyes, mouth, brain."""
    w, h = 140, 96
    px = blank(w, h)
    body = blank(80, 96)
    for y in range(96):
        for x in range(80):
            dx, dy = (x - 39.5) / 38, (y - 52) / 42
            if dx * dx + dy * dy <= 1 and y >= 34:
                body[y][x] = shade((150, 120, 170, 255), 0.85 + 0.25 * (1 - abs(dx)))
            elif dx * dx + ((y - 40) / 32) ** 2 <= 1 and y < 34:
                body[y][x] = (170, 220, 240, 70)  # the dome: the brain shows through
    for x in range(4, 76):
        body[34][x] = (90, 70, 110, 255)
    paste(px, outline(body, (40, 25, 50, 255)), 0, 0)
    face = blank(30, 22)
    for y in range(22):
        for x in range(30):
            if (x - 14.5) ** 2 / 225 + (y - 10.5) ** 2 / 121 <= 1:
                face[y][x] = (225, 205, 185, 255)
    paste(px, face, 80, 0)
    eyes = blank(12, 6)
    for cx in (2, 9):
        fill(eyes, cx - 2, 0, 4, 5, (255, 255, 255, 255))
        fill(eyes, cx - 1, 1, 2, 3, (220, 30, 40, 255))
    paste(px, eyes, 80, 22)
    mouth = blank(14, 8)
    fill(mouth, 0, 2, 14, 5, (90, 10, 20, 255))
    for x in range(1, 13, 3):
        fill(mouth, x, 2, 2, 2, (250, 250, 240, 255))
    paste(px, mouth, 80, 28)
    brain = blank(58, 40)
    for y in range(40):
        for x in range(58):
            if (x - 28.5) ** 2 / 800 + (y - 20) ** 2 / 380 <= 1:
                fold = math.sin(x / 3.0) * math.cos(y / 2.5)
                brain[y][x] = shade((235, 140, 170, 255), 0.85 + 0.25 * fold)
    paste(px, brain, 80, 36)
    pattern = cut(("main", 0, 0, 80, 96), ("face", 80, 0, 30, 22), ("blinks", 80, 22, 12, 6),
                  ("mouth", 80, 28, 14, 8), ("brain", 80, 36, 58, 40))
    return w, h, px, pattern


def gorvatbot():
    """The jumping robot: body, one leg and one gun arm (each drawn twice by the visual)."""
    w, h = 56, 24
    px = blank(w, h)
    body = blank(32, 24)
    fill(body, 4, 2, 24, 16, (120, 130, 120, 255))
    fill(body, 8, 0, 16, 4, (100, 110, 100, 255))
    fill(body, 10, 5, 12, 5, (40, 50, 40, 255))
    fill(body, 12, 6, 3, 3, (255, 80, 40, 255))
    fill(body, 17, 6, 3, 3, (255, 80, 40, 255))
    fill(body, 6, 18, 20, 4, (90, 95, 90, 255))
    paste(px, outline(body, (30, 35, 30, 255)), 0, 0)
    leg = blank(12, 15)
    fill(leg, 3, 0, 6, 10, (90, 95, 90, 255))
    fill(leg, 0, 10, 12, 5, (70, 75, 70, 255))
    paste(px, outline(leg, (30, 35, 30, 255)), 32, 0)
    gun = blank(10, 7)
    fill(gun, 0, 1, 10, 4, (60, 60, 70, 255))
    fill(gun, 2, 5, 3, 2, (60, 60, 70, 255))
    fill(gun, 8, 2, 2, 2, (255, 200, 60, 255))
    paste(px, gun, 44, 0)
    pattern = cut(("main", 0, 0, 32, 24), ("leg", 32, 0, 12, 15), ("gun", 44, 0, 10, 7))
    return w, h, px, pattern


def witch():
    """The witch: body, raging body, the tongue (10 pixels wide, stretched by the visual) and the mouth."""
    w, h = 58, 32
    px = blank(w, h)
    for i, (robe, eye) in enumerate((((70, 40, 90, 255), (250, 240, 120, 255)),
                                     ((120, 30, 60, 255), (255, 60, 40, 255)))):
        b = blank(24, 32)
        for y in range(2, 10):  # the hat
            half = (y - 2) // 2
            fill(b, 12 - half, y, 1 + 2 * half, 1, (40, 30, 50, 255))
        fill(b, 4, 10, 16, 1, (40, 30, 50, 255))
        fill(b, 8, 11, 8, 7, (150, 200, 130, 255))  # the face
        fill(b, 9, 13, 2, 2, eye)
        fill(b, 13, 13, 2, 2, eye)
        fill(b, 10, 16, 4, 1, (60, 20, 30, 255) if i == 0 else (200, 40, 60, 255))
        for y in range(18, 32):  # the robe
            half = 4 + (y - 18) // 2
            fill(b, 12 - half, y, 2 * half, 1, shade(robe, 0.9 + 0.1 * ((y // 3) % 2)))
        paste(px, outline(b, (25, 15, 30, 255)), i * 24, 0)
    hose = blank(10, 10)
    for x in range(10):
        fill(hose, x, 3, 1, 4, (220, 80, 120, 255))
        hose[3][x] = (250, 140, 170, 255)
    paste(px, hose, 48, 0)
    rot = blank(9, 17)
    for y in range(17):
        for x in range(9):
            if (x - 4) ** 2 / 20 + (y - 8) ** 2 / 72 <= 1:
                rot[y][x] = (150, 30, 60, 255) if abs(x - 4) > 1 else (60, 10, 20, 255)
    paste(px, rot, 48, 10)
    pattern = cut(("main", 0, 0, 24, 32), ("rage", 24, 0, 24, 32), ("hose", 48, 0, 10, 10), ("rot", 48, 10, 9, 17))
    return w, h, px, pattern


def artgun():
    """The artillery gun: body and a barrel that turns about the middle of its left end."""
    w, h = 44, 16
    px = blank(w, h)
    body = blank(24, 16)
    fill(body, 2, 8, 20, 6, (90, 100, 70, 255))
    for cx in (6, 17):
        paste(body, disc(6, 6, (50, 50, 50, 255), (20, 20, 20, 255)), cx - 3, 10)
    fill(body, 8, 3, 8, 6, (110, 120, 85, 255))
    paste(px, outline(body, (30, 35, 25, 255)), 0, 0)
    barrel = blank(20, 6)
    fill(barrel, 0, 1, 20, 4, (70, 78, 55, 255))
    fill(barrel, 16, 0, 4, 6, (60, 66, 48, 255))
    paste(px, barrel, 24, 0)
    pattern = cut(("main", 0, 0, 24, 16), ("barrel", 24, 0, 20, 6))
    return w, h, px, pattern


def main():
    w, h, px = parallax()
    png(os.path.join(BACKS, PARALLAX + ".png"), w, h, px)
    w, h, px = cave_wall()
    png(os.path.join(BACKS, PLAIN + ".png"), w, h, px)
    for name, make in (("rain", rain), ("fog", fog), ("snow", snow), ("water", water)):
        w, h, px = make()
        png(os.path.join(WEATHER, name + ".png"), w, h, px)

    # The bosses and the witch with their brains' data, and the artillery gun the player aims and fires.
    twelve = ",".join("%d %d" % (x, y) for x in (14, -14) for y in range(-8, -2))
    bosses = [
        ("kadrom", kadrom, [("visual_type", "kadrom"), ("behaviour", "vorbekgrib"), ("mass", "3000"),
                            ("f_type", "kinematic"), ("f_shape", "circle"), ("hp", "2500"), ("material", "meat"),
                            ("team", "bad"), ("on_hit", "this set rage"), ("on_death", "this blow 100")]),
        ("gorvatx1", gorvatbot, [("visual_type", "gorvatbot"), ("behaviour", "gorvat"), ("mass", "5000"),
                                 ("hp", "2500"), ("material", "steel"), ("team", "bad"), ("width", "28"),
                                 ("height", "30"), ("weapon", "rak2000"), ("barrels", twelve),
                                 ("on_hit", "this set rage"), ("on_death", "this blow 100")]),
        ("witchmushroom", witch, [("visual_type", "witch"), ("behaviour", "witch"), ("mass", "80"), ("hp", "1000"),
                                  ("speed", "0.5"), ("material", "meat"), ("team", "bad"), ("f_type", "kinematic"),
                                  ("on_frame", "fx_art"), ("on_hit", "this set rage")]),
        ("artgun", artgun, [("visual_type", "artgun"), ("behaviour", "artgun"), ("on_frame", "artgun"),
                            ("speed", "4"), ("mass", "600"), ("hp", "300"), ("material", "steel"),
                            ("on_action", "this transport")]),
    ]
    entries = []
    for name, make, sets in bosses:
        w, h, px, pattern = make()
        png(os.path.join(UNITS, "skins", "bosses", name + ".png"), w, h, px)
        write_text(os.path.join(UNITS, "patterns", name + ".xml"), pattern)
        entries.append((name, None, [("pack", "bosses")] + sets +
                        [("allow_rotation", "false"), ("pattern", name), ("folder", "bosses")], None))
    write_units(os.path.join(UNITS, "bosses.xml"), entries)


if __name__ == "__main__":
    main()
