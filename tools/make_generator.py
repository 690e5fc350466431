#!/usr/bin/env python3
"""Writes the random map generator's data: the dungeon layout picture data/generator/patterns/rogue.png
(blocks of 64 x 64 cells, one pixel per cell, in the generator's colour codes) and the bit packs that the
dungeon and the jungle place (brk, grn, ldr, drs, rls; original tile art).

Standard library only. Run from anywhere: python3 tools/make_generator.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_bits import Rnd, blank, png, shade, sheet16, sheet_top, texture, write_xml  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

OUTSIDE = (255, 255, 255)
WALL = (0, 0, 0)
DOOR = (255, 0, 255)
LADDER = (0, 0, 255)
LAMP = (255, 255, 0)
CHECK = (255, 0, 0)
SPAWN = (0, 255, 0)
TRAP = (255, 162, 0)
RAIL = (119, 0, 174)
WATER = (72, 134, 178)
END = (0, 255, 255)
INSIDE = (128, 128, 128)


def room_block(r, variant):
    """One room layout as rows of colours (at most 64 x 64)."""
    w = 30 + int(r.next() * 18)
    h = 16 + int(r.next() * 8)
    g = [[OUTSIDE] * 64 for _ in range(64)]
    for y in range(h):
        for x in range(w):
            edge = x == 0 or y == 0 or x == w - 1 or y == h - 1
            g[y][x] = WALL if edge else INSIDE
    floor = h - 2  # the row the player walks on
    # A shelf on the left half with a ladder down to the floor; the entrance stands on it.
    shelf = 5 + int(r.next() * 4)
    sx1 = 6 + int(r.next() * 6)
    for x in range(1, sx1 + 1):
        g[shelf + 1][x] = WALL
    for y in range(shelf + 1, floor + 1):
        g[y][sx1 + 1] = LADDER
    g[shelf][2] = DOOR
    # A floating platform in the right half with a ladder.
    px0 = w // 2 + int(r.next() * 4)
    px1 = min(w - 3, px0 + 6 + int(r.next() * 6))
    py = floor - 4 - int(r.next() * 3)
    for x in range(px0, px1 + 1):
        g[py + 1][x] = WALL
    for y in range(py + 1, floor + 1):
        g[y][px0 - 1] = LADDER
    # Lamps under the ceiling.
    for x in range(4, w - 3, 9 + int(r.next() * 4)):
        g[1][x] = LAMP
    # Spawn points of enemies and chests on the floor and the platform.
    for x in range(sx1 + 3, w - 3, 2):
        if r.next() < 0.6:
            g[floor][x] = SPAWN
    for x in range(px0, px1 + 1, 2):
        g[py][x] = SPAWN
    if variant % 3 == 1:
        g[floor][sx1 + 3] = CHECK
    if variant % 4 == 2:
        # A rail along the ceiling with a fire trap riding it.
        for x in range(px0 - 6, px1 + 1):
            g[3][x] = RAIL
        g[3][px0] = TRAP
    bottom = h - 1
    if variant % 4 == 3:
        # A pool: a pit under the floor, walled round, with the water level at its top.
        cx = sx1 + 6
        for x in range(cx, cx + 6):
            g[floor + 1][x] = INSIDE
            g[floor + 2][x] = INSIDE
        for x in range(cx - 1, cx + 7):
            g[floor + 3][x] = WALL
        for y in range(floor + 1, floor + 3):
            g[y][cx - 1] = WALL
            g[y][cx + 6] = WALL
        g[floor + 1][cx] = WATER
        bottom = floor + 3
    # Exit door(s) on the floor at the right; a second door on the platform in some rooms.
    if variant % 2 == 0:
        g[py][px1] = DOOR
    g[floor][w - 3] = DOOR
    # The layout ends after the room.
    if bottom + 1 < 64:
        g[bottom + 1][0] = END
    return g


def rogue_png():
    across, down = 4, 3
    W, H = across * 64, down * 64
    px = [[OUTSIDE + (255,)] * W for _ in range(H)]
    r = Rnd(2119)
    for by in range(down):
        for bx in range(across):
            g = room_block(r, by * across + bx)
            for y in range(64):
                for x in range(64):
                    px[by * 64 + y][bx * 64 + x] = g[y][x] + (255,)
    png(os.path.join(DATA, "generator", "patterns", "rogue.png"), W, H, px)


def bits():
    b = os.path.join(DATA, "bits")
    write_xml(os.path.join(b, "brk", "cave.xml"), "bits", [
        ("cave", [("group", "brick")], [("hp", "200")]),
        ("caveb", [("group", "deco")], []),
    ])
    png(os.path.join(b, "brk", "sprites", "cave_s16.png"), 64, 64, sheet16((95, 85, 80), "stone", 31))
    png(os.path.join(b, "brk", "sprites", "caveb.png"), 16, 16,
        [[shade(c, 0.45) for c in row] for row in texture(16, 16, (95, 85, 80), "stone", 32)])

    write_xml(os.path.join(b, "grn", "ground.xml"), "bits", [
        ("jungle", [("group", "walls")], [("material", "dirt"), ("hp", "80")]),
        ("junback", [("group", "walls")], [("material", "dirt"), ("hp", "80")]),
    ])
    png(os.path.join(b, "grn", "sprites", "jungle_s16.png"), 64, 64, sheet16((100, 72, 45), "dirt", 33))
    png(os.path.join(b, "grn", "sprites", "jungle_top.png"), 48, 5, sheet_top(3, 5, (60, 170, 60), 34))
    png(os.path.join(b, "grn", "sprites", "junback_s16.png"), 64, 64, sheet16((70, 60, 45), "dirt", 35))

    write_xml(os.path.join(b, "ldr", "ladders.xml"), "bits", [("wlwdn", [("group", "ladders")], [])])
    lad = blank(16, 16)
    for y in range(16):
        lad[y][3] = lad[y][12] = (120, 85, 50, 255)
        if y % 4 == 2:
            for x in range(3, 13):
                lad[y][x] = (150, 110, 65, 255)
    png(os.path.join(b, "ldr", "sprites", "wlwdn.png"), 16, 16, lad)

    # The door is two cells high, taller than a hero (21 pixels with his hat): placed on the cell over a
    # floor, it stands on the floor and reaches into the cell above (off_y lifts it by one cell).
    write_xml(os.path.join(b, "drs", "doors.xml"), "bits", [
        ("cavehoblin", [("group", "deco")], [("off_y", "-16")]),
        ("lampcave", [("group", "deco")], [("on_load", "map add light 0:0xffcc77::1:0.3:3:3")]),
    ])
    stone, wood, dark = (110, 100, 95, 255), (45, 30, 20, 255), (30, 20, 14, 255)
    door = blank(16, 32)
    top = 4  # the top of the arch; the door is 28 pixels high
    for y in range(top, 32):
        for x in range(2, 14):
            if y >= top + 4 or (x - 7.5) ** 2 + (y - top - 4) ** 2 <= 30:
                door[y][x] = stone
            if 4 <= x < 12 and (y >= top + 5 or (x - 7.5) ** 2 + (y - top - 5) ** 2 <= 14):
                door[y][x] = dark if x in (6, 9) else wood  # planks
    door[20][10] = (230, 200, 60, 255)  # the knob, at a hero's hand
    png(os.path.join(b, "drs", "sprites", "cavehoblin.png"), 16, 32, door)
    lamp = blank(16, 16)
    for y in range(0, 6):
        lamp[y][7] = lamp[y][8] = (60, 60, 60, 255)
    for y in range(6, 11):
        for x in range(5, 11):
            lamp[y][x] = (255, 210, 110, 255) if 6 <= x < 10 and y < 10 else (90, 80, 60, 255)
    png(os.path.join(b, "drs", "sprites", "lampcave.png"), 16, 16, lamp)

    write_xml(os.path.join(b, "rls", "rails.xml"), "bits", [("dang", [], [("tag", "rail")])])
    rail = blank(16, 16)
    r = Rnd(36)
    for x in range(16):
        rail[7][x] = rail[8][x] = shade((150, 60, 50, 255), 0.8 + r.next() * 0.3)
        if x % 4 == 0:
            for y in range(5, 11):
                rail[y][x] = (70, 70, 75, 255)
    png(os.path.join(b, "rls", "sprites", "dang.png"), 16, 16, rail)


if __name__ == "__main__":
    rogue_png()
    bits()
