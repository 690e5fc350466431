#!/usr/bin/env python3
"""Makes the ready raster fonts of data/textures/fonts/ from the Terminus bitmap fonts.

Needs the Debian package xfonts-terminus (PCF files). Writes, per font, a glyph sheet PNG (white glyphs on
transparent, 32-bit RGBA) and the font XML that the game reads. Glyphs are cut to their ink columns, so the
fonts are proportional; every glyph keeps the font's full line height, so top-aligned glyphs share a baseline.

  python3 tools/make_fonts.py [--pcf-dir /usr/share/fonts/X11/misc] [--out data/textures/fonts]
"""
import argparse
import gzip
import os
import struct
import sys
import zlib

PCF_METRICS = 4
PCF_BITMAPS = 8
PCF_BDF_ENCODINGS = 32
PCF_ACCELERATORS = 2
PCF_BDF_ACCELERATORS = 256


class Pcf:
    """Just enough of the PCF format: metrics, bitmaps, encodings and the font ascent/descent."""

    def __init__(self, data):
        if data[:4] != b"\x01fcp":
            raise ValueError("not a PCF file")
        (count,) = struct.unpack_from("<i", data, 4)
        self.data = data
        self.tables = {}
        for i in range(count):
            t, fmt, size, off = struct.unpack_from("<iiii", data, 8 + 16 * i)
            self.tables[t] = (fmt, size, off)
        self._read_accel()
        self._read_metrics()
        self._read_bitmaps()
        self._read_encodings()

    def _table(self, t):
        fmt, size, off = self.tables[t]
        (fmt,) = struct.unpack_from("<i", self.data, off)
        endian = ">" if fmt & 4 else "<"
        return fmt, endian, off + 4

    def _read_accel(self):
        t = PCF_BDF_ACCELERATORS if PCF_BDF_ACCELERATORS in self.tables else PCF_ACCELERATORS
        fmt, e, p = self._table(t)
        self.ascent, self.descent = struct.unpack_from(e + "ii", self.data, p + 8)

    def _read_metrics(self):
        fmt, e, p = self._table(PCF_METRICS)
        self.metrics = []
        if fmt & 0x100:
            (n,) = struct.unpack_from(e + "h", self.data, p)
            p += 2
            for i in range(n):
                lsb, rsb, w, a, d = (b - 0x80 for b in self.data[p:p + 5])
                self.metrics.append((lsb, rsb, w, a, d))
                p += 5
        else:
            (n,) = struct.unpack_from(e + "i", self.data, p)
            p += 4
            for i in range(n):
                lsb, rsb, w, a, d, _ = struct.unpack_from(e + "hhhhhH", self.data, p)
                self.metrics.append((lsb, rsb, w, a, d))
                p += 12

    def _read_bitmaps(self):
        fmt, e, p = self._table(PCF_BITMAPS)
        self.bit_fmt = fmt
        (n,) = struct.unpack_from(e + "i", self.data, p)
        p += 4
        self.offsets = struct.unpack_from(e + "%di" % n, self.data, p)
        p += 4 * n
        sizes = struct.unpack_from(e + "4i", self.data, p)
        p += 16
        self.bitmap_base = p
        self.bitmap_size = sizes[fmt & 3]

    def _read_encodings(self):
        fmt, e, p = self._table(PCF_BDF_ENCODINGS)
        min2, max2, min1, max1, _default = struct.unpack_from(e + "hhhhh", self.data, p)
        p += 10
        cols = max2 - min2 + 1
        rows = max1 - min1 + 1
        idx = struct.unpack_from(e + "%dH" % (cols * rows), self.data, p)
        self.encoding = {}
        for r in range(rows):
            for c in range(cols):
                g = idx[r * cols + c]
                if g != 0xFFFF:
                    self.encoding[(r + min1) * 256 + c + min2] = g

    def glyph_rows(self, code):
        """The glyph in the font cell: a list of rows of 0/1 of the cell height, and the advance width."""
        g = self.encoding.get(code)
        if g is None:
            return None
        lsb, rsb, width, asc, desc = self.metrics[g]
        pad = 1 << (self.bit_fmt & 3)
        msb_first = bool(self.bit_fmt & 8)
        w = rsb - lsb
        row_bytes = ((w + 7) // 8 + pad - 1) // pad * pad
        base = self.bitmap_base + self.offsets[g]
        cell_h = self.ascent + self.descent
        cell_w = max(width, rsb)
        rows = [[0] * cell_w for _ in range(cell_h)]
        for y in range(asc + desc):
            for x in range(w):
                byte = self.data[base + y * row_bytes + x // 8]
                bit = (byte >> (7 - x % 8)) & 1 if msb_first else (byte >> (x % 8)) & 1
                cy = self.ascent - asc + y
                cx = lsb + x
                if bit and 0 <= cy < cell_h and 0 <= cx < cell_w:
                    rows[cy][cx] = 1
        return rows


def parse_art(lines):
    return [[1 if ch == "#" else 0 for ch in line] for line in lines]


# Symbols that the bitmap font lacks, drawn here; keyed by the code unit the game looks up (a sign outside the
# basic plane is looked up under its high surrogate).
SKULL_SMALL = [
    ".####.",
    "######",
    "#..#.#",
    "#..#.#",
    "######",
    ".#..#.",
    ".####.",
    ".#.##.",
]
SKULL_BIG = [
    "..####..",
    ".######.",
    "########",
    "#..##..#",
    "#..##..#",
    "########",
    ".##..##.",
    "..####..",
    "..#..#..",
    "..####..",
]


def place_art(art, cell_h, top):
    rows = [[0] * len(art[0]) for _ in range(cell_h)]
    for y, r in enumerate(art):
        if 0 <= top + y < cell_h:
            rows[top + y] = list(r)
    return rows


def crop_columns(rows):
    """Cuts a glyph to its ink columns; a glyph without ink keeps one empty column."""
    h = len(rows)
    w = len(rows[0]) if h else 0
    cols = [x for x in range(w) if any(rows[y][x] for y in range(h))]
    if not cols:
        return [[0] for _ in range(h)]
    a, b = cols[0], cols[-1] + 1
    return [r[a:b] for r in rows]


def trim_rows(glyphs):
    """Drops the rows that no glyph uses at the top and bottom of the cell, keeping every glyph equally high."""
    h = len(next(iter(glyphs.values())))
    used = [y for y in range(h) if any(any(g[y]) for g in glyphs.values())]
    a, b = used[0], used[-1] + 1
    return {c: g[a:b] for c, g in glyphs.items()}


def png_bytes(width, height, rgba_rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rgba_rows)

    def chunk(tag, body):
        c = struct.pack(">I", len(body)) + tag + body
        return c + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def pack(glyphs, sheet_w=256):
    """Shelf packing in code order, one transparent pixel between glyphs."""
    places = {}
    x = y = 0
    shelf = 0
    for code in sorted(glyphs):
        g = glyphs[code]
        h, w = len(g), len(g[0])
        if x + w > sheet_w:
            x = 0
            y += shelf + 1
            shelf = 0
        places[code] = (x, y, w, h)
        x += w + 1
        shelf = max(shelf, h)
    return places, y + shelf


def xml_escape(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def write_font(out_dir, name, glyphs, space, ls, caps, accords):
    places, height = pack(glyphs)
    width = 256
    px = [[0, 0, 0, 0] * width for _ in range(height)]
    for code, (x, y, w, h) in places.items():
        for gy in range(h):
            for gx in range(w):
                if glyphs[code][gy][gx]:
                    i = (x + gx) * 4
                    px[y + gy][i:i + 4] = [255, 255, 255, 255]
    with open(os.path.join(out_dir, name + ".png"), "wb") as f:
        f.write(png_bytes(width, height, px))
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<font>",
             '  <info face="%s" size="0" space="%d" ls="%d" caps="%s"/>' % (name, space, ls, "true" if caps else "false"),
             "  <pages>made by tools/make_fonts.py from the Terminus bitmap font</pages>",
             "  <accords>%s</accords>" % xml_escape(accords), "  <chars>"]
    for code in sorted(places):
        x, y, w, h = places[code]
        lines.append('    <char id="%d" x="%d" y="%d" width="%d" height="%d"/>' % (code, x, y, w, h))
    lines += ["  </chars>", "  <kernings>none</kernings>", "</font>", ""]
    with open(os.path.join(out_dir, name + ".xml"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    return len(places)


def charset(caps):
    codes = list(range(33, 127))
    codes += list(range(0x410, 0x450)) + [0x401, 0x451]
    codes += [0xAB, 0xBB, 0xB0, 0xA9, 0xD7, 0x2013, 0x2014, 0x2026, 0x2116, 0x2022, 0x2665, 0x2190, 0x2192]
    if caps:
        codes = [c for c in codes if not (0x61 <= c <= 0x7A or 0x430 <= c <= 0x44F or c == 0x451)]
    return codes


def build(pcf_path, caps, skull):
    with gzip.open(pcf_path, "rb") as f:
        pcf = Pcf(f.read())
    cell_h = pcf.ascent + pcf.descent
    glyphs = {}
    missing = []
    for code in charset(caps):
        rows = pcf.glyph_rows(code)
        if rows is None:
            missing.append(code)
            continue
        glyphs[code] = crop_columns(rows)
    if missing:
        print("%s lacks %s" % (os.path.basename(pcf_path), ", ".join("U+%04X" % c for c in missing)), file=sys.stderr)
    # the skull sign (U+1F480) is looked up under its high surrogate
    top = max(0, pcf.ascent - len(skull))
    glyphs[0xD83D] = crop_columns(place_art(parse_art(skull), cell_h, top))
    return trim_rows(glyphs)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--pcf-dir", default="/usr/share/fonts/X11/misc")
    ap.add_argument("--out", default=os.path.join(here, "..", "data", "textures", "fonts"))
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    quotes = "''\"\".\u2018\u2019\u201c\u201d"  # typographic quotes drawn as straight ones
    n = write_font(a.out, "tessock", build(os.path.join(a.pcf_dir, "ter-u12n_unicode.pcf.gz"), False, SKULL_SMALL),
                   4, 1, False, quotes)
    print("tessock: %d glyphs" % n)
    n = write_font(a.out, "grubwick", build(os.path.join(a.pcf_dir, "ter-u16b_unicode.pcf.gz"), True, SKULL_BIG),
                   5, 1, True, quotes)
    print("grubwick: %d glyphs" % n)


if __name__ == "__main__":
    main()
