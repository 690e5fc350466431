#!/usr/bin/env python3
"""Writes what the editor's room, season and script panels show, all original:

- textures/backgrounds/preview/: one preview per shipped background (the background as the editor
  stretches it over a 16:9 view, 128 x 72) and "none" for no background;
- textures/editor/colorpick.png, colorpicksky.png, colorpickambi.png: the colour tables, one swatch a
  pixel (the pop-up stretches them, and a click reads the pixel under the pointer, so every cell gives
  one exact colour); the ambient table starts with white, which means no light map;
- gui/editor/: the weather and gravity icons, the background chooser's button and the script panel's
  delete and door buttons (12 x 12, so each fits a 16 x 16 button);
- the phrases these panels name: lines of data/strings/editori.xml and the room cleaning question of
  data/strings/big.xml, English and Russian, each put in place of its old line (other lines stay).

Reads the backgrounds that tools/make_view.py writes, so run it after that one. Standard library only.
Run from anywhere: python3 tools/make_editor_rooms.py
"""
import colorsys
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_devfolder import read_png  # noqa: E402
from phrase_lines import put_lines  # noqa: E402
from pixel_sheet import Sheet  # noqa: E402

DATA = os.path.join(HERE, "..", "data")
BACKS = os.path.join(DATA, "textures", "backgrounds")
PREVIEW = os.path.join(BACKS, "preview")
TABLES = os.path.join(DATA, "textures", "editor")
ICONS = os.path.join(DATA, "gui", "editor")

PREVIEW_W, PREVIEW_H = 128, 72

K = (20, 20, 20, 255)
W = (240, 240, 240, 255)
L = (180, 180, 180, 255)
G = (110, 110, 110, 255)
D = (70, 70, 80, 255)
Y = (240, 200, 40, 255)
O = (230, 130, 30, 255)
R = (210, 45, 45, 255)
B = (60, 120, 220, 255)
C = (120, 200, 240, 255)
N = (140, 90, 50, 255)
NL = (190, 130, 70, 255)
GR = (60, 180, 80, 255)


# ---------------------------------------------------------------------------------------------------------
# Background previews.

def stretch(rows, x, y, w, h, out_w, out_h):
    """A piece of a picture scaled to out_w x out_h, nearest neighbour."""
    return [[rows[y + (j * h) // out_h][x + (i * w) // out_w] for i in range(out_w)] for j in range(out_h)]


def over(dst, src, dx, dy):
    for j, row in enumerate(src):
        for i, p in enumerate(row):
            yy, xx = dy + j, dx + i
            if 0 <= yy < len(dst) and 0 <= xx < len(dst[0]) and p[3] > 0:
                a = p[3] / 255
                q = dst[yy][xx]
                dst[yy][xx] = tuple(int(p[k] * a + q[k] * (1 - a)) for k in range(3)) + (255,)


def layered(rows, name, view_w, view_h):
    """A "$bbs" background as the editor lays it over a view: the sky piece stretched to the view, the far
    strip and then the near strip repeated along its bottom edge."""
    r1, r2, r3 = [tuple(int(v) for v in part.split("-")) for part in name.split("_")[1:4]]
    view = stretch(rows, *r3, view_w, view_h)
    for x, y, w, h in (r2, r1):
        piece = [row[x:x + w] for row in rows[y:y + h]]
        for k in range(math.ceil(view_w / w)):
            over(view, piece, k * w, view_h - h)
    return view


def previews():
    os.makedirs(PREVIEW, exist_ok=True)
    for old in os.listdir(PREVIEW):
        if old.lower().endswith(".png"):
            os.remove(os.path.join(PREVIEW, old))
    names = []
    for f in sorted(os.listdir(BACKS)):
        path = os.path.join(BACKS, f)
        if not f.lower().endswith(".png") or not os.path.isfile(path):
            continue
        name = f[:-4]
        rows = read_png(path)
        if name.split("_")[0] == "$bbs":
            # The view a screen of 16:9 shows at the editor's widest zoom, then made smaller.
            view = layered(rows, name, 320, 180)
            view = stretch(view, 0, 0, 320, 180, PREVIEW_W, PREVIEW_H)
        else:
            view = stretch(rows, 0, 0, len(rows[0]), len(rows), PREVIEW_W, PREVIEW_H)
        s = Sheet(PREVIEW_W, PREVIEW_H)
        s.px = view
        s.save(os.path.join(PREVIEW, name + ".png"))
        names.append(name)
    # "none": an empty frame crossed out.
    s = Sheet(PREVIEW_W, PREVIEW_H, (40, 40, 46, 255))
    for y in range(0, PREVIEW_H, 8):
        for x in range(0, PREVIEW_W, 8):
            if (x // 8 + y // 8) % 2:
                s.rect(x, y, 8, 8, (52, 52, 60, 255))
    s.frame(0, 0, PREVIEW_W, PREVIEW_H, G)
    for t in range(PREVIEW_W):
        y = t * (PREVIEW_H - 1) // (PREVIEW_W - 1)
        for d in (-1, 0, 1):
            s.dot(t, y + d, R)
            s.dot(t, PREVIEW_H - 1 - y + d, R)
    s.save(os.path.join(PREVIEW, "none.png"))
    return names


# ---------------------------------------------------------------------------------------------------------
# Colour tables: one swatch a pixel.

def rgb(h, s, v):
    r, g, b = colorsys.hsv_to_rgb(h, s, v)
    return (int(round(r * 255)), int(round(g * 255)), int(round(b * 255)), 255)


def hexc(v):
    return ((v >> 16) & 255, (v >> 8) & 255, v & 255, 255)


def table(name, rows):
    s = Sheet(len(rows[0]), len(rows))
    for y, row in enumerate(rows):
        for x, c in enumerate(row):
            s.dot(x, y, c)
    s.save(os.path.join(TABLES, name + ".png"))


def colour_tables():
    os.makedirs(TABLES, exist_ok=True)
    cols = 16
    # Every colour: 15 hues and a grey column, from light to dark.
    general = []
    for j, (sat, val) in enumerate([(0.25, 1), (0.45, 1), (0.7, 1), (1, 1), (1, 0.8), (1, 0.6), (1, 0.4),
                                    (1, 0.22)]):
        grey = int(round(255 * (1 - j / 7)))
        general.append([rgb(i / 15, sat, val) for i in range(15)] + [(grey, grey, grey, 255)])
    table("colorpick", general)

    # The sky behind a room: the default sky first, then day, dawn and dusk, overcast, night and cave.
    sky = []
    sky.append([hexc(0x74AFD7), hexc(0x2276BF)] + [rgb(0.55 + 0.06 * i / 13, 0.35 + 0.4 * i / 13, 0.95 - 0.1 * i / 13)
                                                    for i in range(14)])
    sky.append([rgb(0.02 + 0.12 * i / 15, 0.35 + 0.45 * i / 15, 1 - 0.1 * i / 15) for i in range(cols)])
    sky.append([rgb(0.75 + 0.25 * i / 15, 0.3 + 0.3 * i / 15, 0.75 - 0.15 * i / 15) for i in range(cols)])
    sky.append([(g, g, min(255, g + 12), 255) for g in (int(220 - 150 * i / 15) for i in range(cols))])
    sky.append([rgb(0.58 + 0.12 * i / 15, 0.6, 0.35 - 0.2 * i / 15) for i in range(cols)])
    sky.append([rgb(0.25 + 0.5 * i / 15, 0.35, 0.25) for i in range(cols - 1)] + [(0, 0, 0, 255)])
    table("colorpicksky", sky)

    # Ambient light: white (no light map) first, then from daylight to pitch dark in warm, cool and
    # coloured tints.
    ambi = []
    ambi.append([hexc(0xFFFFFF)] + [(g, g, g, 255) for g in (int(235 - 225 * i / 14) for i in range(15))])
    ambi.append([rgb(0.08, 0.25 + 0.35 * i / 15, 1 - 0.75 * i / 15) for i in range(cols)])
    ambi.append([rgb(0.62, 0.2 + 0.4 * i / 15, 1 - 0.8 * i / 15) for i in range(cols)])
    ambi.append([rgb(0.35, 0.2 + 0.4 * i / 15, 1 - 0.8 * i / 15) for i in range(cols)])
    ambi.append([rgb(0.8, 0.2 + 0.4 * i / 15, 1 - 0.8 * i / 15) for i in range(cols)])
    ambi.append([rgb(i / 16, 0.55, 0.55) for i in range(cols)])
    table("colorpickambi", ambi)


# ---------------------------------------------------------------------------------------------------------
# Icons, 12 x 12.

def disc(s, cx, cy, r, c):
    for y in range(s.h):
        for x in range(s.w):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                s.dot(x, y, c)


def cloud(s, dy, c, rim):
    for cx, cy, r in ((4, 4 + dy, 2.3), (7, 3 + dy, 2.8), (9.2, 5 + dy, 1.8)):
        disc(s, cx, cy, r + 0.7, rim)
    for cx, cy, r in ((4, 4 + dy, 2.3), (7, 3 + dy, 2.8), (9.2, 5 + dy, 1.8)):
        disc(s, cx, cy, r, c)
    s.rect(2, 5 + dy, 9, 2, c)


def weather_icons():
    out = {}
    s = Sheet(12, 12)  # clean: the sun
    for a in range(8):
        dx, dy = math.cos(a * math.pi / 4), math.sin(a * math.pi / 4)
        for t in (4.2, 5.2):
            s.dot(int(round(5.5 + dx * t)), int(round(5.5 + dy * t)), Y)
    disc(s, 5.5, 5.5, 3, O)
    disc(s, 5.5, 5.5, 2.2, Y)
    out["wthr_clean"] = s

    s = Sheet(12, 12)  # fog: grey bands
    for y, x0, x1 in ((2, 1, 9), (5, 3, 11), (8, 0, 8), (10, 4, 11)):
        s.rect(x0, y, x1 - x0, 1, L)
        s.rect(x0 + 1, y + 1, x1 - x0 - 2, 1, G)
    out["wthr_fog"] = s

    s = Sheet(12, 12)  # rain: a cloud and blue drops
    cloud(s, 0, L, G)
    for x, y in ((3, 8), (6, 9), (9, 8), (4, 11), (8, 11)):
        s.dot(x, y, C)
        s.dot(x - 1, y + 1 if y < 11 else y, B)
    out["wthr_rain"] = s

    s = Sheet(12, 12)  # storm: a dark cloud and a bolt
    cloud(s, 0, D, K)
    for x, y in ((7, 7), (6, 8), (5, 9), (6, 9), (7, 9), (6, 10), (5, 11)):
        s.dot(x, y, Y)
    s.dot(2, 9, C)
    s.dot(9, 9, C)
    s.dot(10, 11, C)
    out["wthr_storm"] = s

    s = Sheet(12, 12)  # snow: a cloud and white flakes
    cloud(s, 0, L, G)
    for x, y in ((3, 9), (7, 9), (5, 11), (10, 10)):
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
            s.dot(x + dx, y + dy, W)
    out["wthr_snow"] = s
    return out


def gravity_icons():
    """A ball on the ground under an arrow that grows with the pull; zero gravity floats in a ring."""
    out = {}
    for name, length in (("grv_0", 0), ("grv_16", 1), ("grv_32", 3), ("grv_98", 5), ("grv_240", 7)):
        s = Sheet(12, 12)
        s.rect(0, 11, 12, 1, N)
        if length == 0:
            for a in range(12):
                s.dot(int(round(5.5 + 4.5 * math.cos(a * math.pi / 6))),
                      int(round(5 + 3.5 * math.sin(a * math.pi / 6))), C)
            disc(s, 5.5, 5, 1.8, W)
        else:
            disc(s, 2.5, 8.5, 2, W)
            thick = 2 if name == "grv_240" else 1
            x = 8
            s.rect(x, 1, thick, length, Y)
            for d in range(3):
                s.rect(x - (2 - d), 1 + length + d - 1, 1, 1, Y)
                s.rect(x + thick - 1 + (2 - d), 1 + length + d - 1, 1, 1, Y)
            s.rect(x, 1 + length, thick, 2, Y)
        out[name] = s
    return out


def panel_icons():
    out = {}
    s = Sheet(12, 12)  # picback: a framed landscape
    s.rect(0, 1, 12, 10, L)
    s.rect(1, 2, 10, 8, C)
    disc(s, 8, 4, 1.2, Y)
    for x in range(1, 11):
        top = 9 - min(abs(x - 4), 3) - (1 if x > 6 else 0)
        s.rect(x, top, 1, 10 - top, GR)
    out["picback"] = s

    s = Sheet(12, 12)  # delete: a red cross
    for t in range(10):
        for d in (0, 1):
            s.dot(1 + t + d, 1 + t, R)
            s.dot(10 - t - d, 1 + t, R)
    out["delete"] = s

    def door(s, x0):
        s.rect(x0, 1, 6, 11, K)
        s.rect(x0 + 1, 2, 4, 10, N)
        s.rect(x0 + 2, 3, 2, 3, NL)
        s.rect(x0 + 2, 7, 2, 3, NL)
        s.dot(x0 + 4, 7, Y)

    s = Sheet(12, 12)  # door: a door and an arrow into it
    door(s, 6)
    s.rect(0, 6, 5, 1, Y)
    s.dot(3, 5, Y)
    s.dot(3, 7, Y)
    s.dot(2, 4, Y)
    s.dot(2, 8, Y)
    out["door"] = s

    s = Sheet(12, 12)  # door2way: a door and an arrow both ways
    door(s, 6)
    s.rect(0, 6, 5, 1, Y)
    for d in (1, 2):
        s.dot(d, 6 - d, Y)
        s.dot(d, 6 + d, Y)
        s.dot(4 - d, 6 - d, Y)
        s.dot(4 - d, 6 + d, Y)
    out["door2way"] = s
    return out


def icons():
    os.makedirs(ICONS, exist_ok=True)
    made = {**weather_icons(), **gravity_icons(), **panel_icons()}
    for name, sheet in made.items():
        sheet.save(os.path.join(ICONS, name + ".png"))
    return made


# ---------------------------------------------------------------------------------------------------------
# Phrases.

SHORT = [
    ("ed_bg", "Room background", "Фон комнаты"),
    ("ed_color_pick", "Pick a colour", "Выберите цвет"),
    ("ed_pic_big", "Room too large for a picture", "Комната слишком велика для снимка"),
]

LONG = [
    ("ed_open_wrn",
     "The map could not be saved, so its changes would be lost. Open the other episode anyway?",
     "Карту не удалось сохранить, и её изменения пропадут. Всё равно открыть другой эпизод?"),
    ("ed_cln_wrn",
     "Clean this room? Its tiles, units, lights and triggers are all removed; a room other than main is "
     "deleted from the map and main opens. The other rooms stay as they are, and their doors into this "
     "room are left unchanged.",
     "Очистить эту комнату? Все её блоки, персонажи, свет и триггеры будут удалены; комната, кроме main, "
     "исчезнет из карты, и откроется main. Остальные комнаты не изменятся, а их двери в эту комнату "
     "останутся как были."),
]


def main():
    names = previews()
    colour_tables()
    made = icons()
    put_lines(os.path.join(DATA, "strings", "editori.xml"), SHORT)
    put_lines(os.path.join(DATA, "strings", "big.xml"), LONG)
    print("previews of", ", ".join(names), "and none;", "3 colour tables;", len(made), "icons;",
          len(SHORT) + len(LONG), "phrases")


if __name__ == "__main__":
    main()
