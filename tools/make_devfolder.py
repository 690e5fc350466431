#!/usr/bin/env python3
"""Writes devfolder/: sample material in the developer folder's layout, so that every developer tool has
input (tests copy it into a temporary developer folder). Nothing here is shipped in data/.

- _sys/swf_carcases/man.clip/: the skeleton clip of the hero, from data/units/skeletons/man.xml (frames
  "cut", "fullsize", "bodysize", then every pose; an automatic "instance" child that is no limb).
- _sys/swf_patterns/<unit>.clip/: a pattern clip per pattern of data/units/patterns/ (its parts are clip
  children; a shape child that is left out).
- _sys/fonts/<font>/glyphs.clip/: the glyphs of the ready fonts of data/textures/fonts/ as labelled clip
  frames, with css.txt, so that baking gives the fonts the game ships.
- resources/bits/: a pack "smp" with listed and unlisted sprites, "_groups" and "lgc"; a platform whose
  debug build has a bits folder and one without.
- resources/textures/backgrounds/: backgrounds of several sizes for the previews.
- _sys/build.txt, _sys/headers.txt, platforms/<platform>/src/Main-app.xml.

Standard library only. Run from anywhere: python3 tools/make_devfolder.py
"""
import os
import shutil
import struct
import sys
import zlib
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixel_sheet import Sheet  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")
OUT = os.path.join(HERE, "..", "devfolder")


def write(path, text, newline="\n"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline=newline) as f:
        f.write(text)


def attr(v):
    return str(v).replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;").replace(">", "&gt;")


def read_png(path):
    """8-bit RGBA or RGB, non-interlaced (what our generators write): rows of (r, g, b, a)."""
    data = open(path, "rb").read()
    pos, idat, w, h, ctype = 8, b"", 0, 0, 6
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and ctype in (2, 6), path
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    rows, prev, stride = [], bytearray(w * bpp), w * bpp
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * bpp:x * bpp + bpp]) + ((255,) if bpp == 3 else ()) for x in range(w)])
        prev = line
    return rows


def clip(folder, frames, marker=None):
    """frames: [(label or None, width or None, height or None, [(name, kind, x, y, w, h, rotation)])]."""
    lines = ["<clip>"]
    if marker:
        lines.append('  <marker x="%s" y="%s"/>' % marker)
    for label, w, h, children in frames:
        a = (' label="%s"' % attr(label) if label else "") + (' width="%s" height="%s"' % (w, h) if w else "")
        if not children:
            lines.append("  <frame%s/>" % a)
            continue
        lines.append("  <frame%s>" % a)
        for name, kind, x, y, cw, ch, r in children:
            k = "" if kind == "clip" else ' kind="%s"' % kind
            lines.append('    <child name="%s"%s x="%s" y="%s" width="%s" height="%s" rotation="%s"/>'
                         % (attr(name), k, x, y, cw, ch, r))
        lines.append("  </frame>")
    lines.append("</clip>")
    write(os.path.join(folder, "clip.xml"), "\n".join(lines) + "\n")


def skeleton_clip():
    man = ET.parse(os.path.join(DATA, "units", "skeletons", "man.xml")).getroot()
    s = man.find("settings")
    num = {k: s.find(k).text for k in ("bm_width", "bm_height", "body_width", "body_height", "pivot_x", "pivot_y")}
    parts = [(p.get("name"), p.get("x"), p.get("y"), p.get("width"), p.get("height")) for p in man.find("cut")]
    size = {n: (w, h) for n, _, _, w, h in parts}
    # The authoring tool names unnamed children "instanceN": such a child is no limb.
    auto = ("instance12", "shape", "0", "0", "2", "2", "0")
    frames = [
        ("cut", None, None, [(n, "clip", x, y, w, h, "0") for n, x, y, w, h in parts] + [auto]),
        ("fullsize", num["bm_width"], num["bm_height"], []),
        ("bodysize", None, None, [("body", "shape", num["pivot_x"], num["pivot_y"], num["body_width"],
                                   num["body_height"], "0")]),
    ]
    last = None
    for f in man.find("frames"):
        base = f.get("label").rsplit("_", 1)[0]
        children = [(c.tag, "clip", c.get("x"), c.get("y"), size[c.tag][0], size[c.tag][1], c.get("rotation"))
                    for c in f]
        frames.append((base if base != last else None, None, None, children + [auto]))
        last = base
    clip(os.path.join(OUT, "_sys", "swf_carcases", "man.clip"), frames)


def pattern_clips():
    folder = os.path.join(DATA, "units", "patterns")
    for file in sorted(os.listdir(folder)):
        if not file.endswith(".xml"):
            continue
        cut = ET.parse(os.path.join(folder, file)).getroot()
        children = [(p.tag, "clip", p.get("x"), p.get("y"), p.get("w"), p.get("h"), p.get("r")) for p in cut]
        children.insert(1, ("outline", "shape", "0", "0", "4", "4", "0"))  # a drawn shape: no part
        clip(os.path.join(OUT, "_sys", "swf_patterns", file[:-4] + ".clip"), [(None, None, None, children)])


def font_clips():
    folder = os.path.join(DATA, "textures", "fonts")
    for name in ("tessock", "grubwick"):
        font = ET.parse(os.path.join(folder, name + ".xml")).getroot()
        sheet = read_png(os.path.join(folder, name + ".png"))
        info = font.find("info")
        out = os.path.join(OUT, "_sys", "fonts", name)
        css = "caps=%s\nletter_spacing=%s\nspace=%s\naccords=%s\n" % (
            info.get("caps"), info.get("ls"), info.get("space"), font.find("accords").text or "")
        write(os.path.join(out, "css.txt"), css)
        frames = []
        glyphs = os.path.join(out, "glyphs.clip")
        for i, c in enumerate(font.find("chars")):
            code, x, y, w, h = (int(c.get(k)) for k in ("id", "x", "y", "width", "height"))
            g = Sheet(w, h)
            for yy in range(h):
                for xx in range(w):
                    g.dot(xx, yy, sheet[y + yy][x + xx])
            g.save(os.path.join(glyphs, "%03d.png" % (i + 1)))
            # A two-character label names its second character; codes that are no plain letter go as a
            # decimal number of at least three digits.
            ch = chr(code)
            label = "_" + ch if 0xD800 > code > 32 and ch.isprintable() else "%03d" % code
            frames.append((label, None, None, []))
        clip(glyphs, frames)


def bits():
    res = os.path.join(OUT, "resources", "bits")
    colours = {"red": (200, 40, 40, 255), "redb": (150, 20, 20, 255), "lamp": (250, 220, 90, 255),
               "logic": (0, 200, 200, 255), "grp": (90, 90, 90, 255)}

    def tile(path, c):
        s = Sheet(16, 16, c)
        s.frame(0, 0, 16, 16, (255, 255, 255, 255), (0, 0, 0, 255))
        s.save(path)

    write(os.path.join(res, "smp", "tiles.xml"), '<bits>\n  <bit name="red" group="walls"/>\n</bits>\n')
    for f, c in (("red.png", "red"), ("redb.png", "redb"), ("lamp_1.png", "lamp"), ("lamp_2.png", "lamp"),
                 ("lamp.skin.png", "lamp")):
        tile(os.path.join(res, "smp", "sprites", f), colours[c])
    write(os.path.join(res, "lgc", "logic.xml"), '<bits>\n  <bit name="start"/>\n</bits>\n')
    tile(os.path.join(res, "lgc", "sprites", "unlisted.png"), colours["logic"])
    write(os.path.join(res, "_groups", "groups.xml"), '<bits>\n  <bit name="walls"/>\n</bits>\n')
    tile(os.path.join(res, "_groups", "sprites", "grp.png"), colours["grp"])
    # The pc debug build has a bits folder (it is replaced); the android one has none (it gets none).
    write(os.path.join(OUT, "platforms", "pc", "bin-debug", "bits", "stale.xml"), "<bits/>\n")
    os.makedirs(os.path.join(OUT, "platforms", "android", "bin-debug"), exist_ok=True)
    write(os.path.join(OUT, "platforms", "android", "bin-debug", "keep.txt"), "no bits here\n")


def backgrounds():
    out = os.path.join(OUT, "resources", "textures", "backgrounds")
    for name, w, h, top, bottom in (("dusk", 128, 32, (60, 30, 90), (200, 110, 60)),
                                    ("cave", 64, 64, (20, 20, 30), (70, 60, 50)),
                                    ("strip", 65, 10, (10, 80, 140), (120, 180, 220)),
                                    ("mire", 200, 120, (30, 60, 30), (90, 120, 40))):
        s = Sheet(w, h)
        for y in range(h):
            t = y / max(1, h - 1)
            c = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,)
            s.rect(0, y, w, 1, c)
        for x in range(0, w, 8):  # a row of hills so that a scaled preview shows its sampling
            s.rect(x, h - 1 - (x // 8) % 4, 4, 1 + (x // 8) % 4, (15, 15, 15, 255))
        s.save(os.path.join(out, name + ".png"))
    write(os.path.join(out, "preview", "gone.png"), "a preview of a background that was removed\n")


def build_files():
    write(os.path.join(OUT, "_sys", "build.txt"), "122")
    write(os.path.join(OUT, "_sys", "headers.txt"), "Episode one\r\nThe cellar\r\nKadrom\r\n", newline="")
    for p in ("pc", "android", "android_light", "ios", "macos"):
        write(os.path.join(OUT, "platforms", p, "src", "Main-app.xml"),
              '<?xml version="1.0" encoding="utf-8" standalone="no"?>\n'
              '<application xmlns="http://ns.example.org/app/1.0">\n'
              "  <id>org.morvane.grubwick.%s</id>\n"
              "  <filename>Grubwick</filename>\n"
              "  <versionNumber>0.0</versionNumber>\n"
              "  <versionLabel>dev</versionLabel>\n"
              "</application>\n" % p)


def main():
    if os.path.isdir(OUT):
        shutil.rmtree(OUT)
    skeleton_clip()
    pattern_clips()
    font_clips()
    bits()
    backgrounds()
    build_files()


if __name__ == "__main__":
    main()
