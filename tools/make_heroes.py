#!/usr/bin/env python3
"""Writes the heroes' and weapons' pictures into data/ (original pixel art):

- textures/uman/albi.png (the body template, in the layout of units/skeletons/man.xml), faces, wear
  pictures of every slot (head 13, body 21, legs 7 pixels wide) and wiki/clothes.xml listing them;
- textures/uman/skills/ (one icon per skill and none.png), textures/stripe/lv0 .. lv13 (rank stripes);
- textures/weapon/ (hand pictures) and textures/weapon_ui/ (shop pictures) of the guns heroes carry;
- textures/bullets/ (one picture per bullet sprite name), textures/particles/ (chip sheets);
- clips/<clip>/ (numbered frames and clip.xml with the marker) of the ten effects.

Standard library only. Run from anywhere: python3 tools/make_heroes.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_bits import Rnd, blank, png, shade  # noqa: E402
from make_units import fill, outline  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
TEX = os.path.join(DATA, "textures")

WHITE = (255, 255, 255, 255)
DARK = (30, 24, 28, 255)


def put(px, x, y, col):
    if 0 <= y < len(px) and 0 <= x < len(px[0]):
        px[y][x] = col


# ---------------------------------------------------------------- hero template and faces

def albi():
    """Light grey body in the man layout: tinted by the skin colour, then multiplied by itself."""
    px = blank(21, 28)
    lit, mid, low = (255, 255, 255, 255), (225, 225, 225, 255), (190, 190, 190, 255)
    fill(px, 5, 1, 8, 8, lit)        # head
    fill(px, 5, 1, 1, 8, mid)
    fill(px, 12, 1, 1, 8, low)
    fill(px, 5, 8, 8, 1, low)        # chin shadow
    fill(px, 6, 0, 6, 1, mid)        # crown
    put(px, 4, 4, mid)               # ear
    fill(px, 8, 13, 6, 7, lit)       # body
    fill(px, 8, 13, 1, 7, mid)
    fill(px, 13, 13, 1, 7, low)
    put(px, 10, 16, mid)             # navel
    for ax in (1, 17):               # arms
        fill(px, ax, 13, 3, 7, lit)
        fill(px, ax + 2, 13, 1, 7, low)
        fill(px, ax, 19, 3, 1, mid)
    for lx in (7, 11):               # legs
        fill(px, lx, 20, 3, 8, lit)
        fill(px, lx + 2, 20, 1, 8, low)
        fill(px, lx, 27, 3, 1, mid)
    return px


FACES = {  # name -> (eye colour, brow, mouth kind, extra)
    "calm": ((40, 60, 110, 255), False, "line", None),
    "grim": ((30, 30, 30, 255), True, "down", None),
    "smile": ((60, 100, 40, 255), False, "smile", None),
    "beard": ((70, 45, 25, 255), True, "line", "beard"),
    "scar": ((90, 30, 30, 255), True, "line", "scar"),
    "freckle": ((50, 90, 140, 255), False, "smile", "freckles"),
}


def face(eye, brow, mouth, extra):
    """7 x 6, drawn at 5, 2 of the texture; the head looks to the right."""
    px = blank(7, 6)
    put(px, 4, 2, eye)
    put(px, 6, 2, eye)
    if brow:
        fill(px, 4, 1, 3, 1, DARK)
    if mouth == "line":
        fill(px, 4, 4, 3, 1, (120, 50, 50, 255))
    elif mouth == "down":
        fill(px, 4, 4, 3, 1, (110, 40, 40, 255))
        put(px, 3, 5, (110, 40, 40, 255))
    else:
        fill(px, 4, 4, 2, 1, (150, 50, 50, 255))
        put(px, 6, 3, (150, 50, 50, 255))
        put(px, 3, 3, (150, 50, 50, 255))
    if extra == "beard":
        fill(px, 1, 4, 6, 2, (80, 50, 30, 255))
        fill(px, 4, 4, 2, 1, (150, 60, 60, 255))
    elif extra == "scar":
        for i in range(3):
            put(px, 2 + i, 2 + i, (170, 60, 70, 255))
    elif extra == "freckles":
        for x, y in ((3, 2), (5, 3), (6, 2)):
            put(px, x, y, (170, 110, 70, 255))
    return px


# ---------------------------------------------------------------- wear

def col(h, s=0.6, v=0.8):
    """A colour from a hue in 0 .. 1."""
    i = int(h * 6) % 6
    f = h * 6 - int(h * 6)
    p, q, t = v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))
    r, g, b = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i]
    return (int(r * 255), int(g * 255), int(b * 255), 255)


def pattern(px, x0, y0, w, h, base, kind, r):
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            c = base
            if kind == "camo" and r.next() < 0.35:
                c = shade(base, 0.65)
            elif kind == "stripe" and (y - y0) % 2 == 1:
                c = shade(base, 0.75)
            elif kind == "check" and (x + y) % 2:
                c = shade(base, 0.8)
            elif kind == "plain" and r.next() < 0.1:
                c = shade(base, 0.92)
            put(px, x, y, c)


KINDS = ["plain", "stripe", "camo", "check"]


def head_item(i, seed):
    """13 x 13 over the head cell (4, 0); the head itself is at x 1 .. 8, y 1 .. 8 of it."""
    r = Rnd(seed)
    px = blank(13, 13)
    base = col((i * 0.137) % 1, 0.55, 0.75)
    style = i % 5
    if style == 0:  # cap with a peak to the front
        fill(px, 1, 0, 8, 3, base)
        fill(px, 8, 2, 4, 1, shade(base, 0.7))
    elif style == 1:  # hair
        hair = col((0.08 + i * 0.05) % 1, 0.7, 0.35 + (i % 3) * 0.15)
        fill(px, 1, 0, 8, 2, hair)
        fill(px, 1, 1, 2, 4, hair)
    elif style == 2:  # helmet
        fill(px, 0, 0, 10, 3, base)
        fill(px, 0, 3, 2, 3, base)
        fill(px, 0, 0, 10, 1, shade(base, 1.2))
    elif style == 3:  # beanie with a bobble
        fill(px, 1, 1, 8, 2, base)
        pattern(px, 1, 1, 8, 2, base, "stripe", r)
        put(px, 5, 0, WHITE)
    else:  # bandana with a tail behind
        fill(px, 1, 1, 8, 2, base)
        fill(px, 0, 2, 1, 3, base)
        put(px, 3, 2, shade(base, 0.6))
    return outline(px, DARK) if style in (0, 2) else px


def body_item(i, seed):
    """21 x 7 over the arms and body row (0, 13): sleeves at 1 and 17, the shirt at 8 .. 13."""
    r = Rnd(seed)
    px = blank(21, 7)
    base = col((0.3 + i * 0.19) % 1, 0.5, 0.7)
    kind = KINDS[i % 4]
    pattern(px, 8, 0, 6, 7, base, kind, r)
    sleeve = 5 if i % 3 else 2
    for ax in (1, 17):
        pattern(px, ax, 0, 3, sleeve, shade(base, 0.9), kind, r)
    if i % 2:
        fill(px, 10, 0, 2, 1, shade(base, 0.5))  # collar
    return px


def legs_item(i, seed):
    """7 x 8 over the legs (7, 20): leg_b at 0 .. 2, leg_f at 4 .. 6."""
    r = Rnd(seed)
    px = blank(7, 8)
    base = col((0.6 + i * 0.23) % 1, 0.45, 0.55)
    kind = KINDS[(i + 1) % 4]
    length = 6 if i % 4 else 4
    for lx in (0, 4):
        pattern(px, lx, 0, 3, length, base, kind, r)
        fill(px, lx, 6, 3, 2, shade(col((i * 0.3) % 1, 0.3, 0.3), 1))  # boots
    return px


HEADS = ["hkust", "hrast", "hstr", "hwint", "hjung", "hgrn", "hf1", "hf2", "hf3", "hf4", "hcap", "hbandit"]
BODYS = ["balk", "bot", "bsht", "walk", "wart", "wsht", "bf1", "bf2", "bf3", "bf4", "bvest", "bstripe"]
LEGS = ["laero", "larm", "lbot", "ljean", "ljeans", "lpants", "lf1", "lf2", "lf3", "lf4", "lshort"]


# ---------------------------------------------------------------- skills and rank stripes

SKILLS = ["shine", "deathex", "lucky", "reload", "critical", "jet_pack", "doctor", "chekgun", "double_gun", "fire",
          "field", "nobro", "rich", "gunman", "reborn"]


def skill_icon(i):
    px = blank(20, 20)
    base = col((i * 0.071) % 1, 0.6, 0.85)
    for y in range(20):
        for x in range(20):
            d = math.hypot(x - 9.5, y - 9.5)
            if d < 9.5:
                px[y][x] = shade(base, 1.0 - d / 30)
    # a symbol: i-th of a few shapes, drawn light
    mark = (255, 250, 230, 255)
    k = i % 5
    if k == 0:
        fill(px, 9, 4, 2, 12, mark)
        fill(px, 4, 9, 12, 2, mark)
    elif k == 1:
        for t in range(10):
            put(px, 5 + t, 14 - t, mark)
            put(px, 5 + t, 15 - t, mark)
    elif k == 2:
        fill(px, 6, 6, 8, 8, mark)
        fill(px, 8, 8, 4, 4, shade(base, 0.7))
    elif k == 3:
        for a in range(24):
            put(px, int(9.5 + 5 * math.cos(a / 24 * 6.283)), int(9.5 + 5 * math.sin(a / 24 * 6.283)), mark)
    else:
        for t in range(6):
            fill(px, 9 - t, 5 + t, 2 + 2 * t, 1, mark)
    return outline(px, DARK)


def none_icon():
    px = blank(20, 20)
    for t in range(14):
        put(px, 3 + t, 3 + t, (200, 60, 60, 255))
        put(px, 16 - t, 3 + t, (200, 60, 60, 255))
    return px


def stripe(rank):
    """21 x 14: chevrons for rank mod 5, stars for every five ranks."""
    px = blank(21, 14)
    gold, navy = (235, 190, 60, 255), (40, 50, 90, 255)
    fill(px, 0, 0, 21, 14, navy)
    for c in range(rank % 5):
        y = 9 - c * 2
        for t in range(6):
            put(px, 4 + t, y - t // 2, gold)
            put(px, 16 - t, y - t // 2, gold)
        fill(px, 9, y - 3, 3, 1, gold)
    for s in range(rank // 5):
        x = 3 + s * 14 // 2 if rank // 5 > 1 else 10
        for dx, dy in ((0, -1), (-1, 0), (0, 0), (1, 0), (0, 1)):
            put(px, x + dx + s * 4, 11 + dy, (255, 245, 200, 255))
    return outline(px, DARK)


# ---------------------------------------------------------------- guns

GUNS = {  # name -> (length, barrel, colour, magazine, stock, kind)
    "ak": (13, 4, (110, 80, 50), 3, True, "rifle"),
    "akblack": (15, 5, (50, 50, 55), 3, True, "rifle"),
    "hugo1987": (13, 6, (90, 60, 40), 0, True, "shotgun"),
    "hugo1987sg": (10, 3, (80, 70, 60), 0, False, "shotgun"),
    "hugo1992": (14, 5, (70, 70, 80), 2, True, "shotgun"),
    "rick": (8, 3, (120, 120, 130), 0, False, "pistol"),
    "makar": (6, 2, (60, 60, 70), 2, False, "pistol"),
    "redrick": (10, 4, (150, 40, 40), 0, False, "pistol"),
    "mimigun": (16, 6, (90, 90, 100), 4, False, "minigun"),
    "hvd": (14, 6, (100, 90, 60), 2, True, "rifle"),
    "svd": (17, 7, (80, 60, 40), 2, True, "rifle"),
    "hugo1987mg": (15, 5, (60, 70, 50), 4, True, "rifle"),
    "bfgz": (15, 4, (70, 110, 60), 4, False, "heavy"),
    "hammer": (13, 2, (140, 130, 120), 0, False, "hammer"),
    "gaus": (15, 5, (150, 60, 160), 3, False, "laser"),
    "digger": (12, 3, (180, 140, 40), 0, False, "drill"),
    "lasrick": (10, 4, (60, 160, 170), 0, False, "laser"),
    "lak90": (13, 5, (70, 150, 80), 3, True, "laser"),
    "rak2000": (13, 5, (180, 60, 50), 2, True, "ray"),
    "fantom_sb": (14, 5, (120, 70, 190), 2, True, "ray"),
    "lsvd": (16, 7, (60, 120, 180), 2, True, "laser"),
    "hugo2k": (14, 5, (190, 110, 60), 2, True, "laser"),
    "lgun": (13, 5, (60, 180, 120), 2, False, "laser"),
    "dunne": (13, 4, (120, 100, 70), 3, True, "rifle"),
    "rapider": (10, 3, (200, 60, 60), 0, False, "pistol"),
    "fantom_tr": (14, 5, (160, 90, 220), 3, True, "ray"),
}
SHOP = list(GUNS)[:22]


def gun_picture(name, scale, hand=False):
    """The shop picture keeps a row free above the gun; the hand picture starts at its top row, because a
    hero holds it by its top-left corner (the gun's hand point, level with the hero's hands)."""
    length, barrel, rgb, mag, stock, kind = GUNS[name]
    c = rgb + (255,)
    w, h = (length + 3) * scale, 7 * scale
    px = blank(w, h)
    up = 1 if hand else 0

    def box(x, y, bw, bh, colour):
        top = max(0, y - up)
        bh -= top - (y - up)
        fill(px, x * scale, top * scale, bw * scale, bh * scale, colour)

    body_len = length - barrel
    box(1, 2, body_len, 2, c)                                  # receiver
    box(1 + body_len, 2, barrel, 1, shade(c, 0.7))             # barrel
    box(2, 4, 2, 2, shade(c, 0.8))                             # grip
    if stock:
        box(0, 2, 1, 3, shade(c, 0.85))
    if mag:
        box(body_len - 2, 4, 2, min(mag, 3), shade(c, 0.6))
    if kind in ("laser", "ray"):
        glow = (120, 255, 240, 255) if kind == "laser" else (255, 120, 120, 255)
        box(3, 2, max(1, body_len - 4), 1, glow)
    if kind == "minigun":
        box(1 + body_len, 1, barrel, 1, shade(c, 0.6))
        box(1 + body_len, 3, barrel, 1, shade(c, 0.6))
    if kind == "drill":
        for t in range(barrel):
            box(1 + body_len + t, 2 - (t % 2), 1, 1, (220, 220, 220, 255))
    if kind == "hammer":
        box(length - 2, 0, 3, 5, shade(c, 0.9))
    return outline(px, DARK), w, h


# ---------------------------------------------------------------- bullets

BULLETS = {  # sprite -> (w, h, colour, kind)
    "6x4": (6, 4, (255, 220, 120), "slug"),
    "ham": (10, 5, (200, 200, 210), "hammer"),
    "dig": (12, 3, (230, 190, 60), "drill"),
    "4x4": (4, 4, (255, 200, 90), "ball"),
    "10x6": (10, 6, (255, 150, 60), "slug"),
    "8x5": (8, 5, (255, 230, 140), "slug"),
    "6x3l": (6, 3, (120, 255, 220), "beam"),
    "5x5l": (5, 5, (140, 255, 200), "ball"),
    "7x6l": (7, 6, (120, 220, 255), "beam"),
    "7x5lg": (7, 5, (140, 255, 120), "beam"),
    "10x6l": (10, 6, (120, 200, 255), "beam"),
    "8x6pl": (8, 6, (255, 120, 240), "beam"),
    "ray_red_5": (1, 5, (255, 70, 60), "ray"),  # a beam picture is 1 px long: the beam stretches it
    "ray_vlt_9": (1, 9, (190, 90, 255), "ray"),
    "rok27x11": (27, 11, (140, 140, 150), "rocket"),
    "7x7ping": (7, 7, (255, 60, 60), "ball"),
    "rok8x4": (8, 4, (150, 150, 160), "rocket"),
}


def bullet(w, h, rgb, kind):
    c = rgb + (255,)
    px = blank(w, h)
    cy = (h - 1) / 2
    for y in range(h):
        for x in range(w):
            d = abs(y - cy) / max(1, h / 2)
            if kind == "ball":
                if math.hypot(x - (w - 1) / 2, y - cy) <= w / 2:
                    px[y][x] = shade(c, 1.1 - math.hypot(x - (w - 1) / 2, y - cy) / w)
            elif kind in ("beam", "ray"):
                a = int(255 * max(0.0, 1 - d)) if kind == "ray" else int(255 * (x + 1) / w * max(0.2, 1 - d))
                if a > 20:
                    px[y][x] = shade(c, 1 + (1 - d) * 0.3)[:3] + (a,)
            elif kind == "rocket":
                if d < 0.7:
                    px[y][x] = shade(c, 0.9 if y % 2 else 1.05)
                if x < 2 and d < 1:
                    px[y][x] = (255, 160, 60, 255)
                if x > w - 3 and d < 0.4:
                    px[y][x] = (200, 60, 50, 255)
            elif kind == "hammer":
                if x > w - 4 or d < 0.35:
                    px[y][x] = shade(c, 0.9 + 0.2 * (y == 0))
            elif kind == "drill":
                if d < 1 - x / w * 0.6:
                    px[y][x] = shade(c, 0.8 if (x + y) % 3 == 0 else 1.05)
            else:  # slug: bright head, fading tail
                if d < 0.8:
                    px[y][x] = shade(c, 0.6 + 0.5 * x / w)[:3] + (int(120 + 135 * x / w),)
    return px


# ---------------------------------------------------------------- particles

SHEETS = {  # name -> (cell w, cell h, columns, rows, colours)
    "sparks": (1, 1, 4, 3, [(255, 240, 150), (255, 200, 80), (255, 150, 50), (255, 255, 220)]),
    "wood": (4, 2, 2, 2, [(140, 95, 50), (110, 70, 35), (160, 115, 65)]),
    "meat": (4, 4, 3, 2, [(170, 30, 30), (130, 20, 25), (190, 60, 60)]),
    "steel": (3, 3, 3, 2, [(150, 155, 165), (110, 115, 125), (190, 195, 205)]),
    "juce": (2, 2, 3, 2, [(120, 200, 60), (90, 170, 40), (150, 220, 80)]),
    "drip": (1, 1, 3, 2, [(90, 140, 220), (120, 170, 240), (70, 110, 200)]),
    "thing": (2, 2, 4, 1, [(200, 200, 60), (60, 200, 200), (200, 60, 200), (220, 220, 220)]),
    "halo": (1, 1, 3, 1, [(255, 255, 200), (255, 240, 150), (230, 255, 255)]),
    "bubls": (1, 1, 2, 2, [(200, 230, 255), (170, 210, 250)]),
}


def sheet(cw, ch, cols, rows, colours, seed):
    r = Rnd(seed)
    px = blank(cw * cols, ch * rows)
    for c in range(cols):
        for rr in range(rows):
            base = colours[(c * rows + rr) % len(colours)] + (255,)
            for y in range(ch):
                for x in range(cw):
                    # round the corners of bigger chips
                    if cw > 2 and ch > 2 and (x in (0, cw - 1)) and (y in (0, ch - 1)) and r.next() < 0.6:
                        continue
                    put(px, c * cw + x, rr * ch + y, shade(base, 0.85 + r.next() * 0.3))
    return px


# ---------------------------------------------------------------- effect clips

def ring_frames(n, size, rgb, kind, seed):
    """n frames of size x size; kinds: burst, flash, puff, flame, blast, blink."""
    r = Rnd(seed)
    frames = []
    cx = cy = (size - 1) / 2
    for f in range(n):
        t = (f + 1) / n
        px = blank(size, size)
        for y in range(size):
            for x in range(size):
                d = math.hypot(x - cx, y - cy) / (size / 2)
                a = 0.0
                if kind == "burst":  # a ring that grows and thins
                    a = max(0.0, 1 - abs(d - t) * 4) * (1 - t * 0.7)
                elif kind == "flash":  # a bright cone to the right
                    if x >= cx - 1:
                        a = max(0.0, 1 - abs(y - cy) / (1 + (x - cx) * 0.5)) * (1 - t) * (1 - d * 0.5)
                elif kind == "puff":  # soft grey cloud that swells and fades
                    a = max(0.0, 1 - d / (0.4 + 0.6 * t)) * (1 - t)
                elif kind == "flame":  # flickering tongue
                    wob = 0.15 * math.sin(y * 1.7 + f * 2.1)
                    a = max(0.0, 1 - abs(x - cx) / (size * (0.25 + wob) * (y / size + 0.2))) * (y / size)
                    a *= 0.6 + 0.4 * r.next()
                elif kind == "blast":  # a fireball growing and darkening
                    a = max(0.0, 1 - d / (0.3 + 0.7 * t)) * (1.1 - t)
                elif kind == "blink":  # a star of four rays
                    ray = max(0.0, 1 - min(abs(x - cx), abs(y - cy)) * 1.5) * max(0.0, 1 - d)
                    a = max(ray, max(0.0, 1 - d * 3)) * math.sin(math.pi * t)
                if a > 0.08:
                    c = rgb
                    if kind in ("blast", "flame"):
                        c = shade(rgb + (255,), 1.3 - t * 0.6 - d * 0.3)[:3]
                    px[y][x] = c + (min(255, int(a * 255)),)
        frames.append(px)
    return frames


CLIPS = [  # clip, frames, size, colour, kind
    ("fx_regularhit", 12, 9, (255, 230, 150), "burst"),
    ("fx_bighit", 10, 15, (255, 200, 110), "burst"),
    ("fx_shootsmg", 4, 9, (255, 240, 170), "flash"),
    ("fx_smokeanfire", 10, 11, (140, 140, 140), "puff"),
    ("fx_fire", 8, 11, (255, 150, 40), "flame"),
    ("fx_bigblow", 12, 31, (255, 170, 60), "blast"),
    ("fx_tinsmoke", 8, 7, (170, 170, 170), "puff"),
    ("fx_lasersmall", 6, 9, (140, 255, 230), "flash"),
    ("fx_blink", 6, 15, (255, 255, 230), "blink"),
    ("fx_blink_small", 6, 7, (230, 255, 255), "blink"),
]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    uman = os.path.join(TEX, "uman")
    png(os.path.join(uman, "albi.png"), 21, 28, albi())
    for name, spec in FACES.items():
        png(os.path.join(uman, "faces", name + ".png"), 7, 6, face(*spec))

    # Wear: the fixed items and a few more that only the list names; clothes.xml lists every picture by the
    # slot its width gives, as the developer tool writes it.
    suits = []
    for i, n in enumerate(HEADS):
        png(os.path.join(uman, "wear", n + ".png"), 13, 13, head_item(i, 100 + i))
        suits.append(("head", n))
    for i, n in enumerate(BODYS):
        png(os.path.join(uman, "wear", n + ".png"), 21, 7, body_item(i, 200 + i))
        suits.append(("body", n))
    for i, n in enumerate(LEGS):
        png(os.path.join(uman, "wear", n + ".png"), 7, 8, legs_item(i, 300 + i))
        suits.append(("legs", n))
    suits.sort(key=lambda s: s[1])
    write(os.path.join(DATA, "wiki", "clothes.xml"),
          "<suits>\n" + "".join("  <%s>%s</%s>\n" % (k, n, k) for k, n in suits) + "</suits>\n")

    for i, n in enumerate(SKILLS):
        png(os.path.join(uman, "skills", n + ".png"), 20, 20, skill_icon(i))
    png(os.path.join(uman, "skills", "none.png"), 20, 20, none_icon())
    for rank in range(14):
        png(os.path.join(TEX, "stripe", "lv%d.png" % rank), 21, 14, stripe(rank))

    for name in GUNS:
        px, w, h = gun_picture(name, 1, hand=True)
        png(os.path.join(TEX, "weapon", name + ".png"), w, h, px)
    for name in SHOP:
        px, w, h = gun_picture(name, 2)
        png(os.path.join(TEX, "weapon_ui", name + ".png"), w, h, px)

    for sprite, (w, h, rgb, kind) in BULLETS.items():
        png(os.path.join(TEX, "bullets", sprite + ".png"), w, h, bullet(w, h, rgb, kind))
    for i, (name, (cw, ch, cols, rows, colours)) in enumerate(SHEETS.items()):
        png(os.path.join(TEX, "particles", name + ".png"), cw * cols, ch * rows,
            sheet(cw, ch, cols, rows, colours, 400 + i))

    for i, (clip, n, size, rgb, kind) in enumerate(CLIPS):
        folder = os.path.join(DATA, "clips", clip)
        for f, px in enumerate(ring_frames(n, size, rgb, kind, 500 + i)):
            png(os.path.join(folder, "%02d.png" % (f + 1)), size, size, px)
        c = (size - 1) // 2 + 0.5
        write(os.path.join(folder, "clip.xml"), '<clip>\n  <marker x="%s" y="%s"/>\n</clip>\n' % (c, c))


if __name__ == "__main__":
    main()
