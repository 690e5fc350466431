#!/usr/bin/env python3
"""Writes data/bits/: the group file, the bit packs and their sprite sheets (original tile art).

Standard library only. Run from anywhere: python3 tools/make_bits.py
"""
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "bits")


def png(path, w, h, px):
    """px: list of rows of (r, g, b, a)."""
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in px)

    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


class Rnd:
    def __init__(self, seed):
        self.s = seed & 0x7FFFFFFF or 1

    def next(self):
        self.s = (self.s * 1103515245 + 12345) & 0x7FFFFFFF
        return self.s / 0x7FFFFFFF


def shade(c, f):
    return tuple(max(0, min(255, int(v * f))) for v in c[:3]) + (c[3] if len(c) > 3 else 255,)


def blank(w, h):
    return [[(0, 0, 0, 0)] * w for _ in range(h)]


def texture(w, h, base, kind, seed):
    """A tile face: 'metal' plates and rivets, 'wood' planks, 'stone' bricks, 'dirt' speckles, 'meat'."""
    r = Rnd(seed)
    px = blank(w, h)
    for y in range(h):
        for x in range(w):
            n = 0.85 + r.next() * 0.3
            c = shade(base, n)
            if kind == "metal":
                if x % 8 == 0 or y % 8 == 0:
                    c = shade(base, 0.7)
                if x % 8 == 2 and y % 8 == 2:
                    c = shade(base, 1.4)
            elif kind == "wood":
                if y % 4 == 3:
                    c = shade(base, 0.6)
                elif (x + (y // 4) * 5) % 11 == 0:
                    c = shade(base, 0.75)
            elif kind == "stone":
                row = y // 4
                if y % 4 == 3 or (x + (row % 2) * 4) % 8 == 7:
                    c = shade(base, 0.55)
            elif kind == "dirt":
                if r.next() < 0.08:
                    c = shade(base, 1.5)
            elif kind == "meat":
                if (x * 3 + y * 5) % 7 == 0:
                    c = shade(base, 1.3)
            px[y][x] = c
    return px


def edged(face, code, edge_col):
    """Darkens the sides that have no same neighbour: 8 up, 4 right, 2 down, 1 left."""
    h, w = len(face), len(face[0])
    px = [row[:] for row in face]
    for y in range(h):
        for x in range(w):
            if (not code & 8 and y < 2) or (not code & 2 and y >= h - 2) or (not code & 1 and x < 2) or (
                    not code & 4 and x >= w - 2):
                px[y][x] = edge_col
    return px


SIXTEEN = [[0, 6, 7, 3], [2, 14, 15, 11], [10, 12, 13, 9], [8, 4, 5, 1]]


def sheet16(base, kind, seed):
    face = texture(16, 16, base, kind, seed)
    out = blank(64, 64)
    for row in range(4):
        for col in range(4):
            cell = edged(face, SIXTEEN[row][col], shade(base, 0.4))
            for y in range(16):
                out[row * 16 + y][col * 16:col * 16 + 16] = cell[y]
    return out


def sheet_wide(w, h, n, base, kind, seed):
    out = blank(w * n, h)
    for i in range(n):
        face = texture(w, h, base, kind, seed + i * 17)
        for y in range(h):
            out[y][i * w:(i + 1) * w] = face[y]
    return out


def sheet_v3(base, kind, seed):
    face = texture(16, 16, base, kind, seed)
    out = []
    out += edged(face, 2 | 4 | 1, shade(base, 0.4))   # top cap
    out += edged(face, 15, shade(base, 0.4))          # middle
    out += edged(face, 8 | 4 | 1, shade(base, 0.4))   # bottom cap
    return out


def sheet_top(n, h, col, seed):
    r = Rnd(seed)
    out = blank(16 * n, h)
    for i in range(n):
        for x in range(16):
            tall = 1 + int(r.next() * (h - 1))
            for y in range(h - tall, h):
                out[y][i * 16 + x] = shade(col, 0.8 + r.next() * 0.4)
    return out


def icon(letter_rows, fg, bg):
    px = [[bg] * 16 for _ in range(16)]
    for y in range(16):
        px[y][0] = px[y][15] = fg
    px[0] = [fg] * 16
    px[15] = [fg] * 16
    for y, row in enumerate(letter_rows):
        for x, ch in enumerate(row):
            if ch == "#":
                px[4 + y][4 + x] = fg
    return px


def building(w, h, seed):
    r = Rnd(seed)
    px = blank(w, h)
    wall = (92, 96, 120, 255)
    for y in range(4, h):
        for x in range(2, w - 2):
            px[y][x] = shade(wall, 0.9 + r.next() * 0.2)
    for y in range(8, h - 4, 8):
        for x in range(5, w - 6, 8):
            lit = r.next() < 0.5
            for dy in range(4):
                for dx in range(3):
                    px[y + dy][x + dx] = (250, 220, 120, 255) if lit else (40, 44, 60, 255)
    for x in range(0, w):
        px[3][x] = (60, 62, 80, 255)
    return px


def write_xml(path, root, entries):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    lines = ["<" + root + ">"]
    for name, attrs, sets in entries:
        a = "".join(' %s="%s"' % kv for kv in [("name", name)] + attrs)
        if not sets:
            lines.append("  <bit%s/>" % a)
            continue
        lines.append("  <bit%s>" % a)
        for k, v in sets:
            lines.append("    <%s>%s</%s>" % (k, v, k))
        lines.append("  </bit>")
    lines.append("</" + root + ">")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    # Groups.
    write_xml(os.path.join(ROOT, "_groups", "groups.xml"), "bits", [
        ("walls", [], [("solid", "true"), ("mass", "1000"), ("particles", "true")]),
        ("brick", [], [("solid", "true"), ("mass", "1900"), ("material", "stone"), ("hp", "120")]),
        ("deco", [], [("mass", "10")]),
        ("ladders", [], [("tag", "ladder"), ("ladder", "true")]),
        ("logic", [], [("logic", "true")]),
        ("triggerto", [], [("logic", "true"), ("on_load", "this convert to_trigger")]),
    ])

    # Walls: every sheet kind of solid bits, every material.
    wls = os.path.join(ROOT, "wls")
    write_xml(os.path.join(wls, "walls.xml"), "bits", [
        ("steel", [("group", "walls")], [("material", "steel"), ("hp", "300")]),
        ("flrwood", [("group", "walls")], [("width", "16"), ("height", "16"), ("material", "wood"),
                                           ("hp", "80"), ("fire", "true")]),
        ("brick", [("group", "brick")], [("hp", "50")]),
        ("dirt", [("group", "walls")], [("material", "dirt"), ("hp", "60")]),
        ("meatwall", [("group", "walls")], [("material", "meat"), ("hp", "40")]),
        ("pillar", [("group", "walls")], [("material", "stone")]),
        ("steps", [("group", "walls")], [("material", "stone"), ("hp", "60"), ("f_shape", "#steps")]),
    ])
    sp = os.path.join(wls, "sprites")
    png(os.path.join(sp, "steel.png"), 16, 16, texture(16, 16, (140, 150, 165), "metal", 1))
    png(os.path.join(sp, "steel_s16.png"), 64, 64, sheet16((140, 150, 165), "metal", 1))
    png(os.path.join(sp, "flrwood.png"), 16, 16, texture(16, 16, (150, 100, 55), "wood", 2))
    png(os.path.join(sp, "flrwood_w.png"), 48, 16, sheet_wide(16, 16, 3, (150, 100, 55), "wood", 3))
    png(os.path.join(sp, "brick_s16.png"), 64, 64, sheet16((165, 80, 60), "stone", 4))
    png(os.path.join(sp, "dirt_s16.png"), 64, 64, sheet16((110, 78, 50), "dirt", 5))
    png(os.path.join(sp, "dirt_top.png"), 48, 5, sheet_top(3, 5, (70, 160, 60), 6))
    png(os.path.join(sp, "meatwall.png"), 16, 16, texture(16, 16, (170, 60, 70), "meat", 7))
    png(os.path.join(sp, "pillar_v3.png"), 16, 48, sheet_v3((150, 145, 135), "stone", 8))
    steps = texture(16, 16, (150, 145, 135), "stone", 19)
    for y in range(8):
        steps[y][0:8] = [(0, 0, 0, 0)] * 8
    png(os.path.join(sp, "steps.png"), 16, 16, steps)

    # Graphics: decoration and the tagged tiles (every tag).
    grf = os.path.join(ROOT, "grf")
    write_xml(os.path.join(grf, "graphics.xml"), "bits", [
        ("blds1", [("group", "deco")], [("width", "32"), ("height", "48")]),
        ("ladder", [("group", "ladders")], []),
        ("bridge", [], [("tag", "bridge"), ("solid", "true"), ("material", "wood"), ("hp", "30"), ("fire", "true"),
                        ("f_shape", "#bridge"), ("on_death", "this convert to_unit 10")]),
        ("rail", [], [("tag", "rail")]),
        ("wire", [], [("tag", "wire")]),
        ("elevator", [], [("tag", "elevator")]),
        ("iqwall", [], [("tag", "iq_wall")]),
        ("fakewall", [], [("tag", "fake_wall"), ("solid", "true"), ("material", "stone")]),
        ("canvas", [], [("tag", "canvas"), ("solid", "true"), ("material", "steel")]),
        ("bush", [("group", "deco")], [("width", "10"), ("height", "14")]),
        ("softback", [("group", "deco")], []),
    ])
    sp = os.path.join(grf, "sprites")
    png(os.path.join(sp, "blds1.png"), 32, 48, building(32, 48, 9))
    png(os.path.join(sp, "blds1_w.png"), 64, 48, [a + b for a, b in zip(building(32, 48, 11), building(32, 48, 12))])
    lad = blank(16, 16)
    for y in range(16):
        lad[y][2] = lad[y][3] = lad[y][12] = lad[y][13] = (150, 110, 60, 255)
        if y % 4 == 1:
            for x in range(2, 14):
                lad[y][x] = (170, 125, 70, 255)
    png(os.path.join(sp, "ladder.png"), 16, 16, lad)
    png(os.path.join(sp, "bridge.png"), 16, 16, [row if 4 <= y < 8 else [(0, 0, 0, 0)] * 16
                                                 for y, row in enumerate(texture(16, 16, (160, 110, 60), "wood", 13))])
    rail = blank(16, 16)
    for x in range(16):
        rail[7][x] = rail[8][x] = (120, 120, 130, 255)
        if x % 5 == 0:
            for y in range(6, 11):
                rail[y][x] = (90, 60, 40, 255)
    png(os.path.join(sp, "rail.png"), 16, 16, rail)
    wire = blank(16, 16)
    for x in range(16):
        wire[8][x] = (30, 30, 30, 255)
    png(os.path.join(sp, "wire.png"), 16, 16, wire)
    png(os.path.join(sp, "elevator.png"), 16, 16, edged(texture(16, 16, (200, 190, 60), "metal", 14), 5,
                                                        (60, 60, 60, 255)))
    png(os.path.join(sp, "iqwall.png"), 16, 16, icon(["###", ".#.", ".#.", "###"], (255, 80, 80, 160),
                                                     (0, 0, 0, 0)))
    png(os.path.join(sp, "fakewall.png"), 16, 16, texture(16, 16, (150, 145, 135), "stone", 15))
    png(os.path.join(sp, "canvas.png"), 16, 16, texture(16, 16, (120, 130, 140), "metal", 16))
    bush = blank(10, 14)
    r = Rnd(17)
    for y in range(14):
        for x in range(10):
            if (x - 4.5) ** 2 / 25 + (y - 8) ** 2 / 36 < 1 and r.next() < 0.85:
                bush[y][x] = shade((60, 150, 60), 0.8 + r.next() * 0.4)
    png(os.path.join(sp, "bush.png"), 10, 14, bush)
    png(os.path.join(sp, "softback.png"), 16, 16, texture(16, 16, (70, 80, 100), "stone", 18))

    # Logic pack: never drawn in a round; the editor shows these icons.
    lgc = os.path.join(ROOT, "lgc")
    logic_bits = [
        ("aaa", "logic", [("on_load", "map start")], ["#.#", "###", "#.#", "#.#"]),
        ("lckcon", "logic", [("on_load", "map lock")], ["###", "#.#", "###", "###"]),
        ("h2o", "logic", [("on_load", "map set waterlevel")], ["#.#", "###", "#.#", "#.#"]),
        ("bsp1", "logic", [("on_load", "map set backspeed 1")], [".#.", "###", ".#.", "..."]),
        ("bsm1", "logic", [("on_load", "map set backspeed -1")], ["...", "###", "...", "..."]),
        ("toplimit", "logic", [("on_load", "map set toplimit")], ["###", ".#.", ".#.", ".#."]),
        ("camfocus", "logic", [("on_load", "map set camfocus")], ["###", "#..", "#..", "###"]),
        ("horizont", "logic", [("on_load", "map set horizont")], ["...", "###", "...", "###"]),
        ("waypoint", "logic", [("on_load", "map waypoint")], ["#.#", "#.#", "###", "#.#"]),
        ("winpoint", "logic", [("on_load", "map winpoint")], ["#.#", "###", "###", "#.#"]),
        ("sparks", "triggerto", [("on_frame", "fx_sparks")], [".##", "#..", ".#.", "##."]),
        ("dripp", "triggerto", [("on_frame", "fx_dripp")], ["##.", "#.#", "#.#", "##."]),
        ("shakecam", "triggerto", [("on_frame", "shake_cam")], [".##", "#..", "#..", ".##"]),
        ("killall", "triggerto", [("on_frame", "kill_em_all")], ["#.#", "##.", "##.", "#.#"]),
        ("killboss", "triggerto", [("on_frame", "kill_boss")], ["##.", "###", "#.#", "##."]),
    ]
    write_xml(os.path.join(lgc, "logic.xml"), "bits",
              [(n, [("group", g)], sets) for n, g, sets, _ in logic_bits])
    for i, (n, g, _, glyph) in enumerate(logic_bits):
        fg = (255, 230, 40, 255) if g == "logic" else (80, 220, 255, 255)
        png(os.path.join(lgc, "sprites", n + ".png"), 16, 16, icon(glyph, fg, (30, 30, 40, 200)))


if __name__ == "__main__":
    main()
