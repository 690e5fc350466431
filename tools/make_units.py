#!/usr/bin/env python3
"""Writes data/units/: prototypes, unit files, skins, patterns and the skeletons "man" and "bigbot" (original
pixel art).

Standard library only. Run from anywhere: python3 tools/make_units.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_bits import Rnd, blank, png, shade, texture  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "units")


def write_units(path, entries):
    """entries: (name, type or None, [(field, text)], sd dict or None)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    lines = ["<units>"]
    for name, typ, sets, sd in entries:
        a = ' name="%s"' % name + (' type="%s"' % typ if typ else "")
        lines.append("  <unit%s>" % a)
        for k, v in sets:
            lines.append("    <%s>%s</%s>" % (k, v.replace("&", "&amp;").replace("<", "&lt;"), k))
        if sd:
            lines.append("    <sd>")
            for k, v in sd:
                lines.append("      <%s>%s</%s>" % (k, v, k))
            lines.append("    </sd>")
        lines.append("  </unit>")
    lines.append("</units>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def fill(px, x0, y0, w, h, col):
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            if 0 <= y < len(px) and 0 <= x < len(px[0]):
                px[y][x] = col


def outline(px, col):
    """A dark one-pixel outline around every opaque area, so sprites read on any background."""
    h, w = len(px), len(px[0])
    out = [row[:] for row in px]
    for y in range(h):
        for x in range(w):
            if px[y][x][3]:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                xx, yy = x + dx, y + dy
                if 0 <= xx < w and 0 <= yy < h and px[yy][xx][3] and px[yy][xx] != col:
                    out[y][x] = col
                    break
    return out


# The skeleton "man": limbs in the skin picture, and where each frame puts them. The layout is the hero
# texture's too (21 x 28): a 13 x 13 head cell with the head at its left (hats and hair may overhang), a
# row of back arm, body and front arm under it, and the two legs below; the wear pictures of the heroes
# (head 13, body 21, legs 7 wide) lie over these cells.
LIMBS = [  # name, x, y, w, h
    ("leg_b", 7, 20, 3, 8),
    ("arm_b", 1, 13, 3, 7),
    ("body", 8, 13, 6, 7),
    ("head", 4, 0, 13, 13),
    ("leg_f", 11, 20, 3, 8),
    ("arm_f", 17, 13, 3, 7),
]
FRAME_W, FRAME_H = 24, 24
SKIN_W, SKIN_H = 21, 28


def man_skin(skin, shirt, pants, hair, seed):
    r = Rnd(seed)
    px = blank(SKIN_W, SKIN_H)
    # head (8 x 8 at the left of its cell): face, hair, eye
    fill(px, 5, 1, 8, 8, skin)
    fill(px, 5, 0, 8, 2, hair)
    fill(px, 5, 1, 2, 3, hair)
    px[4][10] = (20, 20, 30, 255)
    px[6][9] = shade(skin, 0.7)
    # body
    for y in range(13, 20):
        for x in range(8, 14):
            px[y][x] = shade(shirt, 0.9 + r.next() * 0.2)
    fill(px, 8, 19, 6, 1, shade(pants, 0.6))  # belt
    # arms: sleeve then hand
    for ax in (1, 17):
        fill(px, ax, 13, 3, 5, shade(shirt, 0.85))
        fill(px, ax, 18, 3, 2, skin)
    # legs: trousers then boots
    for lx in (7, 11):
        fill(px, lx, 20, 3, 6, pants)
        fill(px, lx, 26, 3, 2, (40, 30, 25, 255))
    return px


def frames():
    """label -> {limb: rotation in degrees}; joints are fixed points of the body."""
    out = []
    out.append(("stand_00", {}))
    out.append(("up_00", {"leg_b": 20, "leg_f": -25, "arm_b": 150, "arm_f": -150}))
    out.append(("down_00", {"leg_b": 10, "leg_f": -10, "arm_b": 70, "arm_f": -70}))
    for i in range(6):
        a = 35 * math.sin(i / 6 * 2 * math.pi)
        out.append(("run_%02d" % i, {"leg_b": a, "leg_f": -a, "arm_b": -a * 0.8, "arm_f": a * 0.8}))
    for i in range(4):
        s = 1 if i % 2 == 0 else -1
        out.append(("climb_%02d" % i, {"arm_b": 180 + 15 * s, "arm_f": 180 - 15 * s, "leg_b": 10 * s, "leg_f": -10 * s}))
    out.append(("hang_00", {"arm_b": 170, "arm_f": 190, "leg_b": 5, "leg_f": -5}))
    return out


# The hands hang to the pivot's height (16), where the guns' hand points put their hand pictures.
JOINTS = {  # top-middle point of each limb in the frame
    "head": (13.5, 1), "body": (12, 8), "arm_b": (11.5, 10), "arm_f": (12.5, 10), "leg_b": (11, 15), "leg_f": (13, 15),
}


def skeleton_xml(root="man", settings=None, limbs=None, joints=None, poses=None):
    """A skeleton file: the frame and body sizes, the limbs cut from the skin and every frame's limbs
    turned about their joints (the man's by default)."""
    settings = settings or (("bm_width", FRAME_W), ("bm_height", FRAME_H), ("body_width", 10), ("body_height", 14),
                            ("pivot_x", 12), ("pivot_y", 16))
    limbs, joints, poses = limbs or LIMBS, joints or JOINTS, poses or frames()
    lines = ["<%s>" % root, "  <settings>"]
    for k, v in settings:
        lines.append("    <%s>%s</%s>" % (k, v, k))
    lines.append("  </settings>")
    lines.append("  <cut>")
    for n, x, y, w, h in limbs:
        lines.append('    <part name="%s" x="%d" y="%d" width="%d" height="%d"/>' % (n, x, y, w, h))
    lines.append("  </cut>")
    lines.append("  <frames>")
    for label, rot in poses:
        lines.append('    <frame label="%s">' % label)
        for n, x, y, w, h in limbs:
            deg = rot.get(n, 0)
            jx, jy = joints[n]
            c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
            # The limb turns about its top-left corner; place that corner so the top middle meets the joint.
            tx, ty = jx - c * w / 2, jy - s * w / 2
            lines.append('      <%s x="%s" y="%s" rotation="%s"/>' % (n, round(tx, 2), round(ty, 2), round(deg, 1)))
        lines.append("    </frame>")
    lines.append("  </frames>")
    lines.append("</%s>" % root)
    return "\n".join(lines) + "\n"


# The skeleton "bigbot": a walking robot of the man's body size (20 x 28, the frame's own size, so it stands
# on its body's bottom edge) with a jet pack on its back. Its visual puffs smoke at 4 pixels in front of
# its middle and 9 behind it, at its feet: the front foot's jet and the pack's nozzle.
BOT_LIMBS = [  # name, x, y, w, h in the skin sheet; drawn in this order
    ("jet", 0, 0, 5, 12),
    ("leg_b", 5, 0, 4, 10),
    ("arm_b", 9, 0, 3, 10),
    ("body", 0, 12, 16, 11),
    ("head", 0, 23, 12, 9),
    ("leg_f", 12, 0, 4, 10),
    ("arm_f", 16, 0, 3, 10),
]
BOT_SHEET_W, BOT_SHEET_H = 19, 32
BOT_JOINTS = {  # top-middle point of each limb in the 28 x 28 frame, facing right
    "jet": (4.5, 15), "leg_b": (11, 18), "arm_b": (7.5, 10), "body": (14, 8), "head": (14, 0), "leg_f": (17, 18),
    "arm_f": (21.5, 10),
}


def bot_frames():
    out = [("stand_00", {}),
           ("up_00", {"leg_b": 15, "leg_f": -20, "arm_b": 40, "arm_f": -40}),
           ("down_00", {"leg_b": -15, "leg_f": 15, "arm_b": 110, "arm_f": -110})]
    for i in range(6):
        a = 25 * math.sin(i / 6 * 2 * math.pi)
        out.append(("run_%02d" % i, {"leg_b": a, "leg_f": -a, "arm_b": -a * 0.6, "arm_f": a * 0.6}))
    return out


def bot_skin():
    """The robot's limbs, each in its own cell of the sheet with its own outline."""
    dark, steel, plate, joint = (30, 30, 35, 255), (95, 100, 115, 255), (120, 125, 140, 255), (70, 75, 85, 255)
    sheet = blank(BOT_SHEET_W, BOT_SHEET_H)

    def part(name, draw):
        _, x0, y0, w, h = next(l for l in BOT_LIMBS if l[0] == name)
        px = blank(w, h)
        draw(px, w, h)
        for y in range(h):
            sheet[y0 + y][x0:x0 + w] = px[y]

    def head(px, w, h):
        fill(px, 1, 1, w - 2, h - 2, plate)
        fill(px, 4, 3, 6, 3, (250, 80, 60, 255))  # the visor, looking ahead
        fill(px, 9, 3, 1, 3, (255, 170, 150, 255))
        px[:] = outline(px, dark)

    def body(px, w, h):
        fill(px, 1, 1, w - 2, h - 2, steel)
        fill(px, 1, 1, w - 2, 1, plate)
        fill(px, 7, 3, 4, 4, (255, 190, 60, 255))  # the core
        px[:] = outline(px, dark)

    def limb(px, w, h):  # arms and legs: a plate with a dark end (hand, foot)
        fill(px, 0, 0, w, h, joint)
        fill(px, 0, 0, 1, h, shade(joint, 1.2))
        fill(px, 0, h - 2, w, 2, dark)

    def jet(px, w, h):
        fill(px, 1, 0, w - 2, h - 3, (150, 150, 160, 255))
        fill(px, 1, 0, 1, h - 3, (185, 185, 195, 255))
        fill(px, 0, h - 3, w, 3, (60, 60, 65, 255))  # the nozzle
        fill(px, 1, h - 1, w - 2, 1, (255, 150, 60, 255))

    part("head", head)
    part("body", body)
    for n in ("arm_b", "arm_f", "leg_b", "leg_f"):
        part(n, limb)
    part("jet", jet)
    return sheet


def box(w, h, base, band, seed):
    px = texture(w, h, base, "wood", seed)
    fill(px, 0, 0, w, 1, shade(base, 0.5))
    fill(px, 0, h - 1, w, 1, shade(base, 0.5))
    fill(px, 0, 0, 1, h, shade(base, 0.5))
    fill(px, w - 1, 0, 1, h, shade(base, 0.5))
    fill(px, 0, h // 2 - 1, w, 2, band)
    return px


def disc(w, h, col, rim):
    px = blank(w, h)
    cx, cy, r = (w - 1) / 2, (h - 1) / 2, min(w, h) / 2 - 0.5
    for y in range(h):
        for x in range(w):
            d = math.hypot(x - cx, y - cy)
            if d <= r:
                px[y][x] = rim if d > r - 1.2 else col
    return px


def main():
    # Prototypes.
    write_units(os.path.join(ROOT, "protos", "protos.xml"), [
        ("basic", None, [("type", "primitive"), ("pack", "basic"), ("visual_type", "basic")], None),
        ("man", None, [("pack", "bodys"), ("material", "meat"), ("width", "10"), ("height", "14"), ("mass", "90"),
                       ("speed", "115"), ("friction", "0.2"), ("f_shape", "dcir"), ("visual_type", "skeleton"),
                       ("allow_rotation", "false"), ("hp", "100"), ("motion", "man"), ("folder", "mans")], None),
        ("bonuses", None, [("pack", "bonus"), ("mass", "5"), ("material", "steel"), ("elasticity", "2"),
                           ("allow_rotation", "false"), ("friction", "0.2"), ("fx_ondeath", "blink"),
                           ("on_player_touch", "map bonus"), ("folder", "bonus")], None),
        ("box", None, [("pack", "boxes"), ("material", "wood"), ("mass", "40"), ("hp", "30"), ("folder", "boxes")],
         None),
        ("machine", None, [("pack", "machines"), ("material", "steel"), ("mass", "1000"), ("f_type", "kinematic"),
                           ("allow_rotation", "false"), ("folder", "machines")], None),
        ("car", None, [("pack", "transport"), ("material", "steel"), ("mass", "400"), ("speed", "220"),
                       ("visual_type", "car"), ("motion", "car"), ("head", "true"), ("hp", "400"),
                       ("folder", "transport"), ("on_action", "this transport")], None),
        ("heli", None, [("pack", "transport"), ("material", "steel"), ("mass", "300"), ("speed", "160"),
                        ("visual_type", "helicopter"), ("motion", "fly"), ("allow_rotation", "false"),
                        ("head", "true"), ("hp", "300"), ("folder", "transport"),
                        ("on_action", "this transport")], None),
        ("boat", None, [("pack", "transport"), ("material", "wood"), ("mass", "150"), ("speed", "450"),
                        ("motion", "boat"), ("allow_rotation", "false"), ("hp", "200"), ("folder", "transport"),
                        ("on_action", "this transport")], None),
        # Turrets look every 2 s and fire along their facing; one left without a gun goes quiet.
        ("tourelle", None, [("pack", "machines"), ("material", "steel"), ("mass", "500"), ("f_type", "static"),
                            ("allow_rotation", "false"), ("hp", "60"), ("on_death", "this blow 12"),
                            ("visual_type", "viewscale"), ("behaviour", "tourelle"), ("team", "bad"),
                            ("folder", "machines")], None),
        ("bigbot", None, [("pack", "bots"), ("visual_type", "skeleton")], None),
    ])

    # Units.
    write_units(os.path.join(ROOT, "bonus.xml"), [
        ("gun", "bonuses", [], None),
        ("health", "bonuses", [], None),
        ("coins", "bonuses", [], None),
        ("qv", "bonuses", [("light", "0:0xfff23b::0.8:0.2:1:1")], None),
    ])
    write_units(os.path.join(ROOT, "boxes.xml"), [
        ("lootbox", "box", [("fx_ondeath", "bigblow")], None),
        ("magicchest", "box", [("hp", "60"), ("light", "0:0xacfff9::1:0.3:1:1")], None),
    ])
    write_units(os.path.join(ROOT, "zom.xml"), [
        # Zombies shamble (30 px/s) and bite with the melee gun "zhit" when they reach the hero.
        ("zomrouge", "man", [("team", "zombies"), ("weapon", "zhit"), ("behaviour", "walker"), ("speed", "30"),
                             ("hp", "60"), ("folder", "zom"), ("on_hit", "this set sad")], None),
        ("zombie", "man", [("team", "zombies"), ("weapon", "zhit"), ("behaviour", "walker"), ("speed", "30"),
                           ("hp", "80"), ("folder", "zom")], None),
    ])
    write_units(os.path.join(ROOT, "solders.xml"), [
        ("susolder", "man", [("team", "bad"), ("weapon", "ak"), ("behaviour", "solder"), ("on_hit", "this set sad"),
                             ("speed", "80"), ("hp", "70"), ("barrels", "9 -1")], None),
    ])
    write_units(os.path.join(ROOT, "machines.xml"), [
        ("chekpoint", "machine", [("visual_type", "chekpoint"), ("solid", "false"), ("on_load", "map chekpoint"),
                                  ("f_type", "static"), ("pattern", "chekpoint")], None),
        ("railfiretrap", "machine", [("behaviour", "platform"), ("on_frame", "infire"), ("fireproof", "true"),
                                     ("speed", "40"), ("light", "0:0xff9900::1:0.3:1:1")], None),
        ("lift", "machine", [("behaviour", "elevator"), ("speed", "60"), ("tag", "elevator")], None),
        ("button", "machine", [("visual_type", "switch"), ("behaviour", "regular_button"), ("solid", "false"),
                               ("f_type", "static"), ("on_action", "this switch")], None),
        # Pistons run up a vertical rail slowly and slam back down; elevator buttons call the cabin of the
        # rail run next to them; rail guns ride their track firing.
        ("piston", "machine", [("behaviour", "piston"), ("speed", "24")], None),
        ("liftbutton", "machine", [("visual_type", "switch"), ("behaviour", "elevator_button"), ("solid", "false"),
                                   ("f_type", "static"), ("on_action", "this switch")], None),
        ("railgun", "machine", [("behaviour", "railgun"), ("speed", "30"), ("weapon", "ak"), ("team", "bad"),
                                ("hp", "120"), ("barrels", "8 0")], None),
        # Shuttles along its floor and calls air strikes on a player above it; drawn behind the field.
        ("trainartgun", "machine", [("on_frame", "trainartgun"), ("on_load", "this set force_back"),
                                    ("speed", "16"), ("team", "bad"), ("hp", "300")], None),
        ("tourelle_ak", "tourelle", [("weapon", "ak"), ("barrels", "8 -2")], None),
        ("tourelle_qt", "tourelle", [], None),
    ])
    write_units(os.path.join(ROOT, "transport.xml"), [
        ("jeep", "car", [("pattern", "car"), ("head_x", "-4"), ("head_y", "-12"), ("f_shape", "$jeep")],
         [("rwx", "-17"), ("rwy", "6"), ("fwx", "17"), ("fwy", "6"), ("drive", "2")]),
        ("heli", "heli", [("pattern", "heli"), ("head_x", "6"), ("head_y", "-4")],
         [("spinx", "-22"), ("spiny", "-5"), ("tsx", "2"), ("tsy", "-10")]),
        ("boat", "boat", [], None),
        # Rear-wheel drive, and a trolley that drives without wheel contact.
        ("pickup", "car", [("pattern", "car"), ("head_x", "-4"), ("head_y", "-12"), ("speed", "180")],
         [("rwx", "-17"), ("rwy", "6"), ("fwx", "17"), ("fwy", "6"), ("drive", "1")]),
        ("trolley", "car", [("speed", "90"), ("mass", "600"), ("visual_type", "basic")], [("rwx", "-10"), ("rwy", "6"), ("fwx", "10"),
                                                                ("fwy", "6"), ("drive", "4")]),
    ])
    # A big walking robot with a jet for short flights, drawn from the skeleton named by its type.
    write_units(os.path.join(ROOT, "bots.xml"), [
        ("bigbot", "bigbot", [("pack", "bots"), ("material", "steel"), ("mass", "400"), ("speed", "60"),
                              ("motion", "walk_and_fly"), ("jet", "10"), ("allow_rotation", "false"),
                              ("hp", "400"), ("team", "bad"), ("friction", "0.5"), ("folder", "bots")], None),
    ])

    # Skins of the men.
    sk = os.path.join(ROOT, "skins")
    png(os.path.join(sk, "mans", "susolder.png"), SKIN_W, SKIN_H,
        man_skin((230, 185, 150, 255), (80, 100, 60, 255), (60, 70, 50, 255), (50, 35, 20, 255), 1))
    png(os.path.join(sk, "zom", "zomrouge.png"), SKIN_W, SKIN_H,
        man_skin((140, 180, 110, 255), (150, 40, 40, 255), (70, 50, 80, 255), (60, 80, 50, 255), 2))
    png(os.path.join(sk, "zom", "zombie.png"), SKIN_W, SKIN_H,
        man_skin((150, 170, 130, 255), (110, 100, 90, 255), (60, 60, 70, 255), (90, 90, 80, 255), 3))
    png(os.path.join(sk, "zom", "zombie_1.png"), SKIN_W, SKIN_H,
        man_skin((160, 160, 120, 255), (70, 90, 130, 255), (50, 50, 60, 255), (40, 40, 40, 255), 4))

    # Bonuses.
    gun = blank(14, 8)
    fill(gun, 0, 1, 13, 3, (70, 70, 80, 255))
    fill(gun, 9, 4, 3, 4, (90, 60, 40, 255))
    fill(gun, 3, 4, 3, 2, (60, 60, 70, 255))
    png(os.path.join(sk, "bonus", "gun.png"), 14, 8, outline(gun, (20, 20, 25, 255)))
    med = box(10, 10, (235, 235, 235, 255), (235, 235, 235, 255), 5)
    fill(med, 4, 2, 2, 6, (210, 30, 30, 255))
    fill(med, 2, 4, 6, 2, (210, 30, 30, 255))
    png(os.path.join(sk, "bonus", "health.png"), 10, 10, med)
    png(os.path.join(sk, "bonus", "coins.png"), 10, 10, disc(10, 10, (250, 200, 40, 255), (170, 120, 20, 255)))
    qv = disc(12, 12, (120, 220, 255, 255), (30, 90, 160, 255))
    fill(qv, 5, 3, 2, 6, (255, 255, 255, 255))
    png(os.path.join(sk, "bonus", "qv.png"), 12, 12, qv)

    # Boxes: a loot box with a wide sheet of three more looks.
    png(os.path.join(sk, "boxes", "lootbox.png"), 16, 16, box(16, 16, (150, 100, 55, 255), (90, 90, 100, 255), 6))
    wide = blank(48, 16)
    for i in range(3):
        b = box(16, 16, shade((150, 100, 55, 255), 0.8 + 0.15 * i), (90, 90, 100, 255), 7 + i)
        for y in range(16):
            wide[y][i * 16:(i + 1) * 16] = b[y]
    png(os.path.join(sk, "boxes", "lootbox_w.png"), 48, 16, wide)
    chest = box(16, 14, (120, 60, 140, 255), (240, 200, 60, 255), 10)
    fill(chest, 7, 5, 2, 3, (250, 240, 150, 255))
    png(os.path.join(sk, "boxes", "magicchest.png"), 16, 14, chest)

    # Machines.
    for i, flag in enumerate(((150, 40, 40, 255), (60, 200, 80, 255))):
        # the post, then the parts its visual adds once reached: two blinker frames and a wing
        px = blank(26, 32)
        fill(px, 7, 2, 2, 30, (120, 120, 130, 255))
        fill(px, 9, 2, 6, 5, flag)
        fill(px, 4, 29, 8, 3, (80, 80, 90, 255))
        fill(px, 16, 0, 5, 5, (250, 230, 90, 255))
        fill(px, 17, 1, 3, 3, (255, 255, 220, 255))
        fill(px, 21, 0, 5, 5, (150, 120, 40, 255))
        fill(px, 16, 5, 8, 6, (200, 210, 225, 255))
        fill(px, 16, 8, 8, 1, (150, 160, 180, 255))
        png(os.path.join(sk, "machines", "chekpoint%s.png" % ("" if i == 0 else "_1")), 26, 32, px)
    write_text(os.path.join(ROOT, "patterns", "chekpoint.xml"),
               '<cut>\n  <main x="0" y="0" w="16" h="32" r="0"/>\n  <b1 x="16" y="0" w="5" h="5" r="0"/>\n'
               '  <b2 x="21" y="0" w="5" h="5" r="0"/>\n  <wing x="16" y="5" w="8" h="6" r="0"/>\n</cut>\n')
    trap = texture(16, 16, (110, 110, 120, 255), "metal", 11)
    for x in range(2, 14, 3):
        fill(trap, x, 0, 2, 4, (255, 150, 30, 255))
    png(os.path.join(sk, "machines", "railfiretrap.png"), 16, 16, trap)
    png(os.path.join(sk, "machines", "lift.png"), 48, 8, texture(48, 8, (200, 190, 60, 255), "metal", 12))
    for i, lamp in enumerate(((160, 40, 40, 255), (60, 220, 90, 255))):
        px = texture(8, 8, (90, 90, 100, 255), "metal", 13)
        fill(px, 2, 2, 4, 4, lamp)
        png(os.path.join(sk, "machines", "button%s.png" % ("" if i == 0 else "_1")), 8, 8, px)

    piston = texture(16, 16, (120, 125, 135, 255), "metal", 17)
    fill(piston, 0, 0, 16, 3, (200, 60, 40, 255))
    fill(piston, 6, 3, 4, 13, (170, 175, 185, 255))
    png(os.path.join(sk, "machines", "piston.png"), 16, 16, piston)
    for i, lamp in enumerate(((90, 90, 100, 255), (60, 220, 90, 255), (240, 180, 40, 255), (200, 40, 40, 255))):
        # idle, cabin coming up (or standing), cabin going down, no cabin found
        px = texture(8, 10, (70, 70, 80, 255), "metal", 18)
        fill(px, 2, 2, 4, 6, lamp)
        if i == 1:
            fill(px, 3, 2, 2, 1, (255, 255, 255, 255))
        elif i == 2:
            fill(px, 3, 7, 2, 1, (255, 255, 255, 255))
        png(os.path.join(sk, "machines", "liftbutton%s.png" % ("" if i == 0 else "_%d" % i)), 8, 10, px)
    rg = texture(16, 12, (90, 95, 110, 255), "metal", 19)
    fill(rg, 8, 4, 8, 3, (50, 50, 55, 255))
    fill(rg, 2, 9, 12, 3, (60, 60, 65, 255))
    png(os.path.join(sk, "machines", "railgun.png"), 16, 12, outline(rg, (25, 25, 30, 255)))
    train = texture(48, 16, (100, 85, 70, 255), "metal", 21)
    fill(train, 0, 12, 48, 4, (50, 50, 55, 255))
    for wx in (4, 18, 32, 40):
        fill(train, wx, 13, 4, 3, (25, 25, 25, 255))
    fill(train, 16, 0, 16, 6, (80, 90, 70, 255))
    fill(train, 22, 0, 4, 2, (30, 30, 35, 255))
    png(os.path.join(sk, "machines", "trainartgun.png"), 48, 16, outline(train, (25, 25, 30, 255)))
    for name, body in (("tourelle_ak", (110, 120, 90, 255)), ("tourelle_qt", (120, 110, 110, 255))):
        t = blank(16, 14)
        fill(t, 2, 8, 12, 6, shade(body, 0.8))
        fill(t, 4, 3, 8, 6, body)
        fill(t, 10, 5, 6, 2, (40, 40, 45, 255))
        png(os.path.join(sk, "machines", name + ".png"), 16, 14, outline(t, (25, 25, 30, 255)))

    # Transport: cut by patterns.
    jeep = blank(56, 28)
    wheel = disc(8, 8, (40, 40, 45, 255), (15, 15, 15, 255))
    wheel[3][3] = wheel[4][4] = (150, 150, 150, 255)
    for y in range(8):
        jeep[y][0:8] = wheel[y]
    body = texture(56, 20, (90, 120, 70, 255), "metal", 14)
    for y in range(20):
        for x in range(56):
            if y < 8 and not (14 <= x < 40):
                continue
            jeep[8 + y][x] = body[y][x]
    fill(jeep, 18, 9, 9, 6, (150, 200, 230, 255))
    png(os.path.join(sk, "transport", "jeep.png"), 56, 28, jeep)
    pickup = [row[:] for row in jeep]
    for y in range(8, 28):
        for x in range(56):
            if pickup[y][x][3]:
                pickup[y][x] = shade(pickup[y][x], 1.25) if x < 40 else (170, 60, 40, 255)
    png(os.path.join(sk, "transport", "pickup.png"), 56, 28, pickup)
    trolley = texture(32, 14, (140, 110, 60, 255), "wood", 20)
    fill(trolley, 0, 10, 32, 4, (60, 60, 65, 255))
    for wx in (4, 24):
        fill(trolley, wx, 11, 4, 3, (30, 30, 30, 255))
    png(os.path.join(sk, "transport", "trolley.png"), 32, 14, trolley)
    write_text(os.path.join(ROOT, "patterns", "car.xml"),
               '<cut>\n  <main x="0" y="8" w="56" h="20" r="0"/>\n  <spiner x="0" y="0" w="8" h="8" r="0"/>\n</cut>\n')

    heli = blank(56, 26)
    hb = texture(40, 20, (70, 90, 130, 255), "metal", 15)
    for y in range(20):
        for x in range(48):
            if x >= 40:
                if 6 <= y < 10:
                    heli[y][x] = (60, 80, 115, 255)
                continue
            if (x - 14) ** 2 / 196 + (y - 12) ** 2 / 80 <= 1:
                heli[y][x] = hb[y][x]
    fill(heli, 18, 6, 8, 5, (150, 200, 230, 255))
    tail = disc(8, 8, (0, 0, 0, 0), (40, 40, 40, 255))
    fill(tail, 3, 0, 2, 8, (40, 40, 40, 255))
    for y in range(8):
        heli[y][48:56] = tail[y]
    fill(heli, 0, 21, 48, 2, (40, 40, 40, 255))
    fill(heli, 14, 24, 20, 2, (40, 40, 40, 255))  # the top rotor's second frame: blades seen edge on
    png(os.path.join(sk, "transport", "heli.png"), 56, 26, heli)
    write_text(os.path.join(ROOT, "patterns", "heli.xml"),
               '<cut>\n  <main x="0" y="0" w="48" h="20" r="0"/>\n  <tail x="48" y="0" w="8" h="8" r="0"/>\n'
               '  <top_0 x="0" y="21" w="48" h="2" r="0"/>\n  <top_1 x="0" y="24" w="48" h="2" r="0"/>\n</cut>\n')

    boat = blank(40, 12)
    hull = texture(40, 8, (150, 95, 50, 255), "wood", 16)
    for y in range(8):
        for x in range(40):
            if x >= y and x < 40 - y // 2:
                boat[4 + y][x] = hull[y][x]
    fill(boat, 24, 0, 3, 4, (120, 120, 130, 255))
    png(os.path.join(sk, "transport", "boat.png"), 40, 12, outline(boat, (40, 25, 15, 255)))

    png(os.path.join(sk, "bots", "bigbot.png"), BOT_SHEET_W, BOT_SHEET_H, bot_skin())

    write_text(os.path.join(ROOT, "skeletons", "man.xml"), skeleton_xml())
    write_text(os.path.join(ROOT, "skeletons", "bigbot.xml"),
               skeleton_xml("bigbot", (("bm_width", 28), ("bm_height", 28), ("body_width", 20), ("body_height", 28),
                                       ("pivot_x", 14), ("pivot_y", 14)), BOT_LIMBS, BOT_JOINTS, bot_frames()))


if __name__ == "__main__":
    main()
