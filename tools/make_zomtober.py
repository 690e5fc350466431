#!/usr/bin/env python3
"""Writes the built-in season "zomtober": sixteen episodes, data/maps/zomtober/1.xml to 16.xml.

Each episode is printed as the game's map writer prints it, so reading and writing it back gives the same
bytes. Beside every map it writes the walker's plan, tests/season/plans/N.txt: the steps a player takes to
win the episode (walk to x, jump, climb, press the action key, shoot...), which tests/season/SeasonWalker
plays headless to record the episode's winning input (tools/record_zomtober.sh). Last it writes
docs/SEASON.md, the table of what every episode uses, counted from the maps themselves against what the
shipped data offers, so a gap shows. It also writes the info pictures the episodes' boards open
(data/textures/infos/zt_*.png) and the phrases of their notes (data/strings/big.xml).

Standard library only. Run from anywhere: python3 tools/make_zomtober.py
"""
import glob
import os
import re
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
DATA = os.path.join(ROOT, "data")
MAPS = os.path.join(DATA, "maps", "zomtober")
PLANS = os.path.join(ROOT, "tests", "season", "plans")
DOC = os.path.join(ROOT, "docs", "SEASON.md")

CELL = 16
DUSK = "$bbs_0-0-256-48_0-48-256-64_256-0-16-112_dusk"  # the open-air backdrop (textures/backgrounds/)
CAVE = "cavewall"  # the backdrop of rooms under ground
WHITE = 0xFFFFFF
SKY = 0x74AFD7
EVENTS = ["on_death", "on_load", "on_hit", "on_touch", "on_action", "on_frame", "on_player_touch", "on_call"]


# ---------------------------------------------------------------------------------------------------------
# What the shipped data offers

def _truthy(text, unit_file):
    t = (text or "").strip()
    if unit_file:
        return t in ("true", "1", "TRUE", "tru")
    return t.lower() in ("true", "tru", "1", "yes")


def read_bits():
    """key -> dict(solid, logic, scripts): the bit catalogue as the game reads it (groups first)."""
    groups = {}
    for f in glob.glob(os.path.join(DATA, "bits", "_groups", "**", "*.xml"), recursive=True):
        for e in ET.parse(f).getroot():
            groups[e.get("name", "").lower()] = {c.tag.lower(): (c.text or "") for c in e}
    bits = {}
    for f in glob.glob(os.path.join(DATA, "bits", "**", "*.xml"), recursive=True):
        if "_groups" in f.lower().split(os.sep):
            continue
        pack = os.path.basename(os.path.dirname(f))
        for e in ET.parse(f).getroot():
            sets = dict(groups.get((e.get("group") or "").lower(), {}))
            sets.update({c.tag.lower(): (c.text or "") for c in e})
            bits["%s.%s" % (pack, e.get("name", "").lower())] = {
                "solid": _truthy(sets.get("solid"), False), "logic": _truthy(sets.get("logic"), False),
                "tag": sets.get("tag", ""), "scripts": {k: sets[k] for k in EVENTS if sets.get(k)}}
    return bits


def read_units():
    """name -> dict of the fields the season counts (prototypes applied, first named prototype wins)."""
    protos = {}
    for f in glob.glob(os.path.join(DATA, "units", "protos", "**", "*.xml"), recursive=True):
        for e in ET.parse(f).getroot():
            if e.get("name"):
                protos[e.get("name")] = {c.tag: (c.text or "") for c in e}
    units = {}
    skip = {"parts", "protos", "skeletons", "skins", "patterns"}
    for f in glob.glob(os.path.join(DATA, "units", "**", "*.xml"), recursive=True):
        if skip & set(p.lower() for p in os.path.relpath(f, os.path.join(DATA, "units")).split(os.sep)[:-1]):
            continue
        for e in ET.parse(f).getroot():
            if not e.get("name"):
                continue
            sets = {}
            names = (e.get("type") or "").split(",") if e.get("type") else []
            if names and names[0] in protos:
                for n in reversed(names):
                    sets.update(protos.get(n, {}))
            sets.update({c.tag: (c.text or "") for c in e if c.tag != "sd"})
            sets["_type"] = names[0] if names and names[0] in protos else "basic"
            units[e.get("name")] = sets
    return units


BITS = read_bits()
UNITS = read_units()


def have(*names):
    """The first of these units that the data defines (a unit some data names otherwise), or None: the
    episodes place what the shipped data offers."""
    return next((n for n in names if n in UNITS), None)
MISSING = set()  # units the episodes place that the data does not define (yet)


# ---------------------------------------------------------------------------------------------------------
# Printing, as the map writer prints

def num(v):
    if isinstance(v, bool):
        raise TypeError("no booleans in maps")
    if isinstance(v, int):
        return str(v)
    if float(v).is_integer() and abs(v) < 1e21:
        return str(int(v))
    return repr(float(v))


def esc(s):
    return (s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")
            .replace("'", "&apos;"))


def trigger_text(events):
    """The trigger script text as the game saves it: from "on_call" back to "on_load"."""
    for k in events:
        if k not in EVENTS or k == "on_death":
            raise ValueError("a trigger area keeps no %s" % k)
        if "=" in events[k] or ", " in events[k]:
            raise ValueError("a trigger line cannot hold '=' or ', ': %r" % events[k])
    return ", ".join("%s=%s" % (k, events[k]) for k in reversed(EVENTS) if events.get(k))


class Room:
    def __init__(self, name, light=WHITE, background=DUSK, stage=SKY, weather="wthr_clean", gravity=9.8):
        self.name, self.ambient, self.background, self.stage = name, light, background, stage
        self.weather, self.gravity = weather, gravity
        self.tiles = {}  # (z, x, y) -> (bit, script)
        self.units, self.lights, self.triggers = [], [], []

    # Tiles, by cell. Solid bits land in layer 4 and logic bits in layer 7 whatever is asked, as the reader
    # puts them; decoration goes to layer 0 unless asked otherwise.
    def tile(self, x, y, bit, script="", z=0):
        if bit not in BITS:
            raise KeyError("no bit %s in data/bits" % bit)
        b = BITS[bit]
        z = 7 if b["logic"] else 4 if b["solid"] else z
        self.tiles[(z, x, y)] = (bit, script)
        return self

    def fill(self, x0, y0, x1, y1, bit, z=0):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            for y in range(min(y0, y1), max(y0, y1) + 1):
                self.tile(x, y, bit, z=z)
        return self

    def clear(self, x0, y0, x1, y1, z=4):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            for y in range(min(y0, y1), max(y0, y1) + 1):
                self.tiles.pop((z, x, y), None)
        return self

    def ladder(self, x, y0, y1, bit="grf.ladder"):
        return self.fill(x, y0, x, y1, bit)

    def unit(self, name, x, y, script="", rot=0, scale=1):
        if name not in UNITS:  # the map reader skips it without a word: say so here
            MISSING.add(name)
        self.units.append((name, x, y, rot, scale, script))
        return self

    def trigger(self, x, y, w, h, u=0, **events):
        self.triggers.append((trigger_text(events), int(x), int(y), int(w), int(h), u))
        return self

    def cells(self, cx, cy, cw=1, ch=1, u=0, **events):
        """A trigger area over whole cells."""
        return self.trigger(cx * CELL, cy * CELL, cw * CELL, ch * CELL, u, **events)

    def light(self, kind, x, y, color, sx=2, sy=2, a=1, s=0.3, behaviour="", r=0):
        self.lights.append((kind, x, y, r, sx, sy, a, s, behaviour, color))
        return self

    def lines(self):
        L = ["  <room>", "    <settings>", "      <name>%s</name>" % esc(self.name),
             "      <light>%d</light>" % self.ambient,
             "      <background>%s</background>" % esc(self.background) if self.background else "      <background/>",
             "      <gravity>%s</gravity>" % num(self.gravity), "      <gravity_direction>0</gravity_direction>",
             "      <stage_color>%d</stage_color>" % self.stage,
             "      <weather>%s</weather>" % self.weather if self.weather else "      <weather/>",
             "      <x>0</x>", "      <y>0</y>", "      <scale>1</scale>", "    </settings>"]

        def block(tag, items):
            if not items:
                L.append("    <%s/>" % tag)
                return
            L.append("    <%s>" % tag)
            for el, attrs in items:
                L.append("      <%s %s/>" % (el, " ".join('%s="%s"' % (k, esc(v if isinstance(v, str) else num(v)))
                                                        for k, v in attrs)))
            L.append("    </%s>" % tag)

        block("xgers", [("xger", [("script", s), ("x", x), ("y", y), ("width", w), ("height", h), ("u", u)])
                        for s, x, y, w, h, u in self.triggers])
        block("lights", [("light", [("type", t), ("x", x), ("y", y), ("r", r), ("sx", sx), ("sy", sy), ("a", a),
                                    ("s", s), ("str", b), ("c", c)])
                         for t, x, y, r, sx, sy, a, s, b, c in self.lights])
        block("units", [("u", [("name", n), ("x", x), ("y", y), ("db", r), ("scale", sc), ("script", s)])
                        for n, x, y, r, sc, s in self.units])
        L.append("    <field>")
        for z in sorted({k[0] for k in self.tiles}):
            L.append('      <z id="%d">' % z)
            for x in sorted({k[1] for k in self.tiles if k[0] == z}):
                L.append('        <x id="%d">' % x)
                for y in sorted(k[2] for k in self.tiles if k[0] == z and k[1] == x):
                    bit, script = self.tiles[(z, x, y)]
                    L.append('          <y id="%d" bit="%s" rotation="0" scale="1" script="%s"/>' % (y, bit, esc(script)))
                L.append("        </x>")
            L.append("      </z>")
        L.append("    </field>")
        L.append("  </room>")
        return L


class Episode:
    def __init__(self, number, title, teaches):
        self.number, self.title, self.teaches = number, title, teaches
        self.rooms = {}
        self.plan = []

    def room(self, name, **kw):
        r = Room(name, **kw)
        self.rooms[name] = r
        return r

    def step(self, *words):
        self.plan.append(" ".join(num(w) if isinstance(w, (int, float)) else w for w in words))

    def text(self):
        if "main" not in self.rooms:
            raise ValueError("episode %d has no room main" % self.number)
        L = ["<map>", "  <settings>", "    <last_room>main</last_room>", "    <version>1</version>",
             "    <saved_at>0</saved_at>", "    <uid/>", "  </settings>"]
        for name in sorted(self.rooms):
            L += self.rooms[name].lines()
        L.append("</map>")
        return "\n".join(L) + "\n"


# ---------------------------------------------------------------------------------------------------------
# Building blocks

def stand(row):
    """The y of a hero standing on the floor whose top is row `row` (the hero is 14 px tall)."""
    return row * CELL - 7


def cx(col):
    return col * CELL + 8


def shell(r, w, floor, ceiling=0, wall="wls.steel", ground="wls.dirt", depth=3):
    """A room box: ground rows floor..floor+depth-1 over columns 0..w-1, walls at both ends up to the
    ceiling row (a ceiling row of the wall bit when ceiling > 0)."""
    r.fill(0, floor, w - 1, floor + depth - 1, ground)
    r.fill(0, ceiling, 0, floor - 1, wall)
    r.fill(w - 1, ceiling, w - 1, floor - 1, wall)
    if ceiling > 0:
        r.fill(0, ceiling, w - 1, ceiling, wall)
    return r


def door(ep, r, col, row, to_room, to_x, to_y, hint=True):
    """A door: a 2 x 2 cell action area standing on row `row`, leading to a point of another room."""
    r.cells(col, row - 2, 2, 2, on_action="map goto %s %d %d" % (to_room, to_x, to_y))
    if hint:
        r.tile(col, row - 1, "drs.cavehoblin")
    return cx(col) + 8


# ---------------------------------------------------------------------------------------------------------
# The episodes

def ep1():
    e = Episode(1, "Wake up", "walking, jumping, ladders, the action key, doors")
    F = 14
    m = e.room("main", weather="wthr_clean")
    shell(m, 96, F)
    m.tile(3, F - 1, "lgc.aaa")
    m.tile(6, F - 3, "grf.blds1").tile(1, F - 1, "grf.bush", z=1)
    # An info board: what the keys do.
    m.cells(8, F - 2, 2, 2, on_action="map info zt_walk")
    m.tile(8, F - 1, "grf.softback")
    # Two steps, one and two cells high.
    m.fill(16, F - 1, 19, F - 1, "wls.dirt")
    m.fill(20, F - 2, 23, F - 1, "wls.dirt")
    # A pit four cells wide; who falls in climbs out by the ladder on its far side.
    m.clear(28, F, 31, F + 2)
    m.fill(28, F + 3, 31, F + 3, "wls.steel")
    m.ladder(31, F, F + 2, "ldr.wlwdn")
    # A wall with a ladder up its left side and one down its right side.
    m.fill(44, F - 8, 46, F - 1, "wls.steel")
    m.ladder(43, F - 8, F - 1)
    m.ladder(47, F - 8, F - 1, "ldr.wlwdn")
    m.fill(52, F - 3, 57, F - 3, "wls.flrwood")  # a shelf to walk under
    m.tile(60, F - 3, "grf.blds1")
    # The cellar door.
    door_x = door(e, m, 74, F, "cellar", cx(3), stand(10))
    # The guide arrow's stops, each where the hero passes within reach of it: on the floor, on the first
    # step's top, past the pit, on the tower's top, and at the door.
    for i, (col, row) in enumerate([(12, F - 1), (21, F - 3), (34, F - 1), (45, F - 9), (60, F - 1), (74, F - 1)]):
        m.tile(col, row, "lgc.waypoint", str(i + 1))
    m.cells(80, F - 3, 2, 3, on_player_touch="map test dae")  # the developers' marker, once
    c = e.room("cellar", light=0x9A9A9A, background=CAVE, stage=0x101010, weather="wthr_fog")
    shell(c, 24, 10, ceiling=2, wall="brk.cave", ground="brk.cave")
    for col in (6, 14):
        c.tile(col, 5, "drs.lampcave")
    c.fill(1, 7, 1, 9, "wls.pillar")
    c.fill(9, 9, 10, 9, "wls.steel")
    c.tile(20, 9, "lgc.winpoint")
    c.tile(19, 9, "lgc.waypoint", "1")
    c.light(0, cx(20), stand(10), 0xFFD27A, 2, 2, 1, 0.3)

    e.step("walk", cx(8))
    e.step("action")
    e.step("back")
    e.step("walk", 14 * CELL)
    e.step("leap", cx(17))
    e.step("leap", cx(21))
    e.step("leap", cx(26))
    e.step("leap", cx(34))
    e.step("walk", cx(43))
    e.step("climb", stand(F - 8))
    e.step("walk", cx(46))
    e.step("walk", cx(47))
    e.step("descend", stand(F))
    e.step("walk", door_x)
    e.step("action")
    e.step("room", "cellar")
    e.step("walk", cx(8))
    e.step("leap", cx(12))
    e.step("walk", cx(20))
    e.step("action")
    e.step("win")
    return e


def board(r, col, row, line, bit="grf.softback"):
    """An info board: a 2 x 2 cell action area standing on row `row`."""
    r.cells(col, row - 2, 2, 2, on_action=line)
    r.tile(col, row - 1, bit)
    return cx(col) + 8


def read(e, x):
    """The plan reads a board: walks to it, presses the action key and closes what it opened."""
    e.step("walk", x)
    e.step("action")
    e.step("back")


def ep2():
    e = Episode(2, "Rotten neighbours", "shooting, loot boxes and bonuses, clearing a street of zombies")
    F = 14
    m = e.room("main", weather="wthr_clean")
    shell(m, 100, F)
    m.tile(3, F - 1, "lgc.aaa").tile(2, F - 1, "lgc.killall")
    fire_board = board(m, 6, F, "map info zt_fire")
    rack = board(m, 10, F, "map weapon ak")
    for col in (20, 46, 72):
        m.tile(col, F - 3, "grf.blds1")
    m.unit("lootbox", cx(16), F * CELL - 8)
    m.unit("zombie", cx(26), stand(F)).unit("zombie", cx(40), stand(F))
    m.unit("zomrouge", cx(54), stand(F))
    m.unit("lootbox", cx(60), F * CELL - 8).unit("magicchest", cx(62), F * CELL - 7)
    # A porch with the last of them on it.
    m.fill(76, F - 2, 90, F - 1, "wls.dirt").fill(74, F - 1, 75, F - 1, "wls.dirt")
    m.unit("zombie", cx(84), stand(F - 2)).unit("zomrouge", cx(88), stand(F - 2))
    m.cells(20, F - 3, 50, 3, on_load="map unit set newskin")  # the street's zombies, each in its own shirt
    # Zombies bite whoever they touch: the plan shoots them from a little way off.
    read(e, fire_board)
    read(e, rack)
    e.step("walk", cx(13))
    e.step("shoot", "lootbox")
    e.step("walk", cx(18))
    e.step("shoot", "zombie", 40)
    e.step("walk", cx(36))
    e.step("shoot", "zombie", 40)
    e.step("walk", cx(46))
    e.step("shoot", "zomrouge", 40)
    e.step("shoot", "lootbox")
    e.step("shoot", "magicchest")
    e.step("walk", cx(64))
    e.step("walk", cx(70))
    e.step("leap", cx(75))
    e.step("leap", cx(78))
    e.step("shoot", "zombie", 40)
    e.step("shoot", "zomrouge", 40)
    e.step("win")
    return e


def ep3():
    e = Episode(3, "Three of us", "switching heroes, soldiers, a roof reached by a ladder")
    F = 14
    m = e.room("main", weather="wthr_clean")
    shell(m, 110, F)
    m.tile(3, F - 1, "lgc.aaa")
    sw = board(m, 6, F, "map info zt_switch kss")
    m.fill(28, F - 1, 29, F - 1, "wls.steel").fill(50, F - 1, 51, F - 1, "wls.steel")  # sandbags
    # Each soldier stands well past the sandbags before him, so that the hero who hops them has room to
    # shoot first (a soldier notices only a hero on his right, and his rifle does the rest), and the loot
    # box of his stretch comes before him.
    m.unit("susolder", cx(42), stand(F)).unit("susolder", cx(62), stand(F))
    m.unit("lootbox", cx(33), F * CELL - 8).unit("lootbox", cx(55), F * CELL - 8)
    m.cells(30, F - 3, 40, 3, on_load="map unit set timer")
    if have("tourelle_ak"):  # a gun turret by the barracks, and one that lost its gun
        m.unit("tourelle_ak", cx(76), F * CELL - 7)
    if have("tourelle_qt"):
        m.unit("tourelle_qt", cx(98), F * CELL - 7)
    # The barracks: a roof reached by a ladder.
    m.fill(82, F - 6, 96, F - 1, "wls.brick")
    m.fill(82, F - 6, 96, F - 6, "wls.steel")
    m.ladder(81, F - 6, F - 1)
    m.tile(92, F - 7, "lgc.winpoint")
    for i, col in enumerate([20, 45, 72, 81, 89]):  # each where the hero stands on his way (72: before the turret)
        m.tile(col, F - 1 if col < 85 else F - 7, "lgc.waypoint", str(i + 1))
    # Shots leave the gun's muzzle, past a foe the hero touches: the plan fights from a little way off.
    read(e, sw)
    e.step("switch")
    e.step("walk", cx(24))
    e.step("shoot", "susolder", 40)
    e.step("switch")
    e.step("walk", cx(40))
    e.step("walk", cx(46))
    e.step("shoot", "susolder", 40)
    if not have("tourelle_ak"):
        e.step("switch")
    e.step("walk", cx(64))
    if have("tourelle_ak"):  # the unhurt hero takes on the turret, whose wreck blows up
        e.step("shoot", "tourelle_ak")
    e.step("walk", cx(72))
    e.step("walk", cx(81))
    e.step("climb", stand(F - 6))
    e.step("walk", cx(84))
    e.step("walk", cx(92))
    e.step("action")
    e.step("win")
    return e


def ep4():
    e = Episode(4, "Flooded cellar", "water, swimming and air, driving a boat")
    F = 12
    m = e.room("main", weather="wthr_rain", stage=0x5A7A92)
    W = 110
    m.fill(0, F, 19, F + 10, "wls.dirt")
    m.fill(20, F + 8, 59, F + 10, "wls.dirt")
    m.fill(60, F, W - 1, F + 10, "wls.dirt")
    m.fill(0, 0, 0, F - 1, "wls.steel").fill(W - 1, 0, W - 1, F - 1, "wls.steel")
    m.tile(3, F - 1, "lgc.aaa")
    m.tile(26, F, "lgc.h2o")  # the water surface: row 12, 8 px below the shores
    swim = board(m, 8, F, "map info zt_swim")
    m.unit("boat", 20 * CELL + 14, F * CELL + 2)
    # A rock that reaches into the water: the way on is a dive under it.
    m.clear(66, F, 91, F + 6)
    m.fill(72, 0, 85, F + 3, "brk.cave")
    for col in (74, 78, 82):
        m.tile(col, F + 4, "lgc.dripp")
    m.tile(100, F - 1, "lgc.winpoint")
    m.tile(100, F - 1 - 1, "grf.blds1")
    read(e, swim)
    e.step("walk", 19 * CELL + 10)
    e.step("action")
    e.step("walk", cx(55))
    e.step("action")
    e.step("leap", cx(62))
    e.step("walk", cx(64))
    e.step("walk", cx(68))
    e.step("descend", stand(F + 7) - 4)
    e.step("walk", cx(88))
    e.step("climb", F * CELL + 4)
    e.step("leap", cx(94))
    e.step("walk", cx(100))
    e.step("action")
    e.step("win")
    return e


def ep5():
    e = Episode(5, "Road trip", "driving a jeep, flying a helicopter, a road that ends in a chasm")
    F = 14
    m = e.room("main", weather="wthr_storm", stage=0x4A5868)
    W = 200
    m.fill(0, F, 99, F + 2, "wls.dirt").fill(144, F, W - 1, F + 2, "wls.dirt")
    m.fill(0, 0, 0, F - 1, "wls.steel").fill(W - 1, 0, W - 1, F - 1, "wls.steel")
    m.clear(48, F, 49, F)  # a crack the jeep rolls over
    m.tile(3, F - 1, "lgc.aaa")
    drive = board(m, 6, F, "map info zt_drive")
    m.unit("jeep", cx(12), F * CELL - 14)
    for col in (30, 60):
        m.tile(col, F - 3, "grf.blds1")
    # The helicopter pad and its call panel: the panel puts whoever presses it into the helicopter.
    m.unit("heli", cx(92), F * CELL - 12)
    m.cells(84, F - 3, 12, 3, on_action="map script player_to_transport")
    m.tile(85, F - 1, "grf.softback")
    # Whoever drives into the chasm is thrown out of the vehicle first.
    m.cells(98, F - 2, 2, 2, on_touch="map script kill 1")
    trolley = have("trolley")
    if trolley:  # the last stretch by rail trolley
        m.unit("trolley", cx(158), F * CELL - 7)
    m.tile(190 if trolley else 160, F - 1, "lgc.winpoint")
    if have("pickup"):  # a pickup parked at the road's end, out of everybody's way
        m.unit("pickup", cx(195), F * CELL - 14)
    read(e, drive)
    e.step("walk", cx(10))
    e.step("action")
    e.step("walk", cx(78))
    e.step("action")
    e.step("walk", cx(85))
    e.step("action")
    e.step("fly", cx(92), (F - 8) * CELL)
    e.step("fly", cx(120), (F - 8) * CELL)
    e.step("fly", cx(150), F * CELL - 40)
    e.step("descend", F * CELL - 13)
    e.step("action")
    if trolley:
        e.step("walk", cx(156))
        e.step("action")
        e.step("walk", cx(186))
        e.step("action")
    e.step("walk", cx(190 if trolley else 160))
    e.step("action")
    e.step("win")
    return e


def shaft(r, col, bottom, top, u, call):
    """An elevator shaft: rail cells in a column from row `top` down to row `bottom` (its cabin waits at the
    bottom), and the area numbered `u` that calls it with `call`."""
    r.fill(col, top, col, bottom, "grf.rail")
    r.cells(col - 1, top - 1, 3, bottom - top + 3, u=u, on_call=call)
    r.unit("lift", cx(col), bottom * CELL + 8)


def ep6():
    e = Episode(6, "Going up", "elevators called by areas and buttons, rail platforms")
    G = 30
    m = e.room("main", weather="wthr_clean")
    W = 60
    shell(m, W, G)
    m.tile(3, G - 1, "lgc.aaa")
    lift = board(m, 6, G, "map info zt_lift")
    # The first lift waits in a pit at the foot of its shaft; a panel on it calls it.
    m.clear(11, G, 13, G)
    shaft(m, 12, G, 17, 5, "map script elevator")
    m.cells(11, G - 2, 3, 2, on_action="map call 5")
    m.fill(14, 18, 40, 18, "wls.steel")
    # The second one is called by a button beside it: a lift button finds its cabin by itself, a plain one
    # calls the shaft's area. A panel at the top sends the cabin back down.
    m.clear(33, 18, 35, 18)  # the cabin fills its pit, flush with the floor
    m.fill(33, 19, 35, 19, "wls.steel")
    shaft(m, 34, 18, 5, 6, "map unit elevator")
    m.unit(have("liftbutton") or "button", 33 * CELL + 2, 17 * CELL + 8, "" if have("liftbutton") else "map call 6")
    m.fill(37, 6, W - 2, 6, "wls.steel")
    m.cells(37, 4, 2, 2, on_action="map call 6")
    if have("railgun"):  # a rail gun guards the top floor, shuttling on its rail
        m.fill(44, 5, 56, 5, "rls.dang")
        m.unit("railgun", cx(56), 5 * CELL + 8)
    if have("piston"):  # a piston pounds in a side shaft of the ground floor
        m.fill(50, 22, 50, G - 1, "grf.rail")
        m.unit("piston", cx(50), (G - 1) * CELL + 8)
    m.cells(38, 3, 4, 3, on_action="map script opendoor")
    # A fire platform runs its rail loop over the upper floor.
    m.fill(40, 2, 56, 2, "rls.dang")
    m.unit("railfiretrap", cx(40), 2 * CELL + 8)
    m.tile(54, 5, "lgc.winpoint")
    read(e, lift)
    e.step("walk", cx(11) + 4)
    e.step("action")
    e.step("wait", 30)
    e.step("until-still")
    e.step("walk", cx(20))
    e.step("walk", cx(33) + 6)
    e.step("action")
    e.step("wait", 30)
    e.step("until-still")
    e.step("walk", cx(40))
    if have("railgun"):
        e.step("shoot", "railgun")
    e.step("walk", cx(54))
    e.step("action")
    e.step("win")
    return e


def ep7():
    e = Episode(7, "Hot floor", "fire traps, hot pipes, an up-draft, air strikes, crumbling floors and a bottomless pit")
    F = 14
    m = e.room("main", weather="wthr_clean", stage=0xC07048)
    W = 150
    shell(m, W, F)
    m.tile(3, F - 1, "lgc.aaa")
    trap = board(m, 6, F, "map info zt_trap")
    # Fire grates that flare up every three seconds; the second can be switched off by the button before
    # the first.
    m.unit("button", cx(9), F * CELL - 8, "map call 9")
    m.cells(12, F - 2, 3, 2, on_load="map trap fire 3 1")
    m.cells(18, F - 2, 3, 2, u=9, on_load="map trap fire 2", on_call="this kmp")
    # A hot pipe to jump over.
    m.fill(26, F - 1, 27, F - 1, "wls.steel")
    m.trigger(26 * CELL, (F - 1) * CELL - 4, 2 * CELL, CELL + 4, 0, on_touch="that hit firetouch")  # the pipe's skin
    # An up-draft carries the hero over a high wall.
    m.fill(40, F - 10, 41, F - 1, "wls.steel")
    # It ends a cell above the wall's top, so that it throws the hero no higher than the room's top.
    m.cells(35, F - 11, 5, 11, on_frame="flowup")
    if have("trainartgun"):  # a train gun on a gantry calls a rocket on whoever the up-draft lifts above it
        m.fill(28, F - 8, 34, F - 8, "wls.steel").fill(28, F - 9, 28, F - 9, "wls.steel")
        m.fill(34, F - 9, 34, F - 9, "wls.steel")
        m.unit("trainartgun", cx(31), (F - 8) * CELL - 8)
    # Rockets rain on the yard: the zone reaches the ground so that it strikes while the yard is on screen,
    # each rocket falling from the zone's top, out of sight.
    m.cells(46, 1, 14, F - 1, on_frame="air_strike")
    m.fill(44, F, 62, F, "wls.steel")  # the yard is paved: the rockets leave no craters to fall in
    # A bottomless pit; its bottom ends the round.
    m.clear(64, F, 67, F + 2)
    m.cells(63, F + 6, 6, 2, on_player_touch="map lose")
    # The floor gives way into a cellar under a crust one cell thick: the way on. A ladder leads back up.
    m.clear(71, F + 1, 96, F + 2)
    m.fill(70, F + 3, 97, F + 7, "wls.dirt")
    m.clear(71, F + 3, 96, F + 4)
    m.cells(74, F - 2, 3, 2, on_player_touch="map script break_floor")
    m.fill(80, F - 6, 81, F - 1, "wls.steel")  # the cellar passes under this wall
    m.clear(94, F, 96, F)
    m.ladder(95, F - 1, F + 4, "ldr.wlwdn")
    # A barricade that falls apart when touched.
    m.fill(104, F - 3, 105, F - 1, "wls.flrwood")
    m.cells(103, F - 3, 3, 3, on_player_touch="map kill bits")
    # A fire platform shuttles in a trench.
    m.clear(112, F, 116, F + 1)
    m.fill(112, F + 1, 116, F + 1, "grf.rail")
    m.unit("railfiretrap", cx(112), (F + 1) * CELL + 8)
    m.tile(140, F - 1, "lgc.winpoint")
    read(e, trap)
    e.step("walk", cx(9))
    e.step("action")
    e.step("walk", cx(10))
    e.step("wait-trap", 12)
    e.step("walk", cx(23))  # jump from close to the pipe, to clear it
    e.step("leap", cx(30))
    e.step("walk", cx(37))
    e.step("climb", stand(F - 10) - 10)
    e.step("walk", cx(43))
    e.step("wait-strike")  # run across the yard right after a rocket lands
    e.step("walk", cx(62))  # up to the pit's edge: a standing leap just clears it
    e.step("leap", cx(70))
    e.step("walk", cx(75))
    e.step("until-still")
    e.step("walk", cx(95))
    e.step("climb", stand(F))
    e.step("walk", cx(97))
    e.step("walk", cx(102))
    e.step("walk", cx(110) + 4)
    e.step("leap", cx(118))
    e.step("walk", cx(140))
    e.step("action")
    e.step("win")
    return e


def ep8():
    e = Episode(8, "The vault", "levers, a door that wants both, a PIN lock, the vault's loot")
    F = 14
    m = e.room("main", weather="wthr_clean")
    shell(m, 50, F)
    m.tile(3, F - 1, "lgc.aaa")
    note = board(m, 6, F, "map pop bs zt_vault_note")
    m.unit("button", cx(14), F * CELL - 10, "map rv lever_a 1")
    m.unit("button", cx(22), F * CELL - 10, "map rv lever_b 1")
    m.cells(12, F - 3, 14, 3, on_load="map unit off")
    door_x = cx(34) + 8
    m.cells(34, F - 2, 2, 2, on_action="map if $lever_a $lever_b map goto hall %d %d" % (cx(3), stand(F)))
    m.tile(34, F - 1, "drs.cavehoblin")
    h = e.room("hall", light=0xB0B0C0, background=CAVE, stage=0x202028)
    shell(h, 50, F, ceiling=4, wall="wls.brick", ground="wls.brick")
    h.tile(10, 6, "drs.lampcave").tile(30, 6, "drs.lampcave")
    h.fill(20, 5, 21, F - 1, "wls.steel")  # the vault door
    h.cells(20, 5, 2, F - 5, u=3, on_call="map kill bits")
    h.unit("button", cx(17), F * CELL - 10, "map call 3 lock pin_1 2604")
    h.cells(16, F - 3, 3, 3, on_load="map unit onoff")
    for col in (26, 28, 34):
        h.unit("lootbox", cx(col), F * CELL - 8)
    h.unit("magicchest", cx(32), F * CELL - 7)
    h.cells(24, F - 3, 2, 3, on_player_touch="map igc zt_vault 1")
    h.unit("button", cx(40), F * CELL - 10)
    h.cells(39, F - 3, 3, 3, on_load="map unit on")  # the exit's lamp is lit
    h.cells(44, F - 2, 2, 2, on_load="this set onaction map win")
    h.tile(44, F - 1, "drs.cavehoblin")
    read(e, note)
    e.step("walk", cx(14))
    e.step("action")
    e.step("walk", cx(22))
    e.step("action")
    e.step("walk", door_x)
    e.step("action")
    e.step("room", "hall")
    e.step("walk", cx(17))
    e.step("action")
    e.step("pin", "2604")
    e.step("walk", cx(24))
    e.step("shoot", "lootbox")
    e.step("shoot", "magicchest")
    e.step("walk", cx(44) + 8)
    e.step("action")
    e.step("win")
    return e


def ep9():
    e = Episode(9, "Night flight", "the shop, the map, a landing flown in the cockpit")
    F = 14
    m = e.room("main", light=0x505068, stage=0x101830, weather="wthr_clean")
    shell(m, 60, F)
    m.tile(3, F - 1, "lgc.aaa")
    shop = board(m, 8, F, "map shop")
    mapb = board(m, 14, F, "map map")
    rest = board(m, 20, F, "map pop g rest")
    m.tile(32, F - 3, "grf.blds1").tile(40, F - 3, "grf.blds1")
    cockpit = board(m, 44, F, "map game landing 3 4", bit="drs.cavehoblin")
    m.cells(50, F - 3, 2, 3, u=3, on_call="map goto field %d %d" % (cx(4), stand(F)))
    m.cells(52, F - 3, 2, 3, u=4, on_call="map pop bs zt_crash")
    for col in (26, 36, 46):
        m.light(1, cx(col), (F - 5) * CELL, 0xFFE9B0, 2, 3, 1, 0.3)
        m.light(2, cx(col) + 8, (F - 5) * CELL, 0xFFE9B0, 2, 3, 1, 0.3)
    f = e.room("field", light=0x404058, stage=0x0C1020, weather="wthr_snow")
    shell(f, 40, F)
    for col in range(6, 34, 4):
        f.light(0, cx(col), stand(F), 0x7AB8FF, 1, 1, 1, 0.2, "blink")
    f.tile(30, F - 1, "lgc.winpoint")
    read(e, shop)
    read(e, mapb)
    read(e, rest)
    e.step("walk", cockpit)
    e.step("action")
    e.step("landing")
    e.step("room", "field")
    e.step("walk", cx(30))
    e.step("action")
    e.step("win")
    return e


def ep10():
    e = Episode(10, "Long way down", "checkpoints on a long descent")
    m = e.room("main", weather="wthr_snow", stage=0xB8C8D8)
    W, H = 48, 64
    m.fill(0, 0, 0, H, "wls.steel").fill(W - 1, 0, W - 1, H, "wls.steel")
    m.fill(0, H, W - 1, H + 2, "wls.dirt")
    m.tile(1, 0, "lgc.lckcon")
    m.tile(3, 7, "lgc.aaa")
    # Ledges that alternate sides, each a drop below the last.
    ledges = [(1, 30, 8), (16, 46, 18), (1, 30, 28), (16, 46, 38), (1, 30, 48), (16, 46, 58)]
    for x0, x1, row in ledges:
        m.fill(x0, row, x1, row, "wls.steel")
    m.unit("chekpoint", cx(20), (18 - 1) * CELL + 8)
    m.unit("chekpoint", cx(24), (38 - 1) * CELL + 8)
    m.unit("chekpoint", cx(20), (58 - 1) * CELL + 8)
    m.unit("zombie", cx(10), stand(28)).unit("zombie", cx(36), stand(38)).unit("zomrouge", cx(8), stand(48))
    m.cells(22, 46, 3, 2, on_load="map trap fire 2 1")
    m.trigger(40, 62, 2, 2, on_load="map lock under")  # its corner names the cell (40, 62) it makes unbreakable
    m.fill(38, 62, 42, 63, "wls.brick")
    m.tile(6, H - 1, "lgc.winpoint")
    e.step("walk", cx(28))
    e.step("walk", cx(33))
    e.step("until-still")
    e.step("walk", cx(20))
    e.step("walk", cx(14))
    e.step("until-still")
    e.step("shoot", "zombie")
    e.step("walk", cx(28))
    e.step("walk", cx(33))
    e.step("until-still")
    e.step("shoot", "zombie")
    e.step("walk", cx(24))
    e.step("walk", cx(14))
    e.step("until-still")
    e.step("shoot", "zomrouge")
    e.step("walk", cx(19))
    e.step("wait-trap", 22)
    e.step("walk", cx(28))
    e.step("walk", cx(33))
    e.step("until-still")
    e.step("walk", cx(20))
    e.step("walk", cx(14))
    e.step("until-still")
    e.step("walk", cx(6))
    e.step("action")
    e.step("win")
    return e


def ep11():
    e = Episode(11, "Lights out", "dark rooms, lamps of every kind, things that glow, a glowing double")
    F = 14
    dark = 0x1C1C2C
    m = e.room("main", light=dark, background=CAVE, stage=0x05050A, weather="wthr_fog")
    W = 120
    shell(m, W, F, ceiling=3, wall="brk.cave", ground="brk.cave")
    m.tile(3, F - 1, "lgc.aaa")
    m.light(0, cx(3), stand(F), 0xFFF1DB, 2, 2, 1, 0.3, "blink")
    dk = board(m, 6, F, "map info zt_dark")
    for col in (14, 40, 66, 92):
        m.tile(col, 4, "drs.lampcave")
    m.light(1, cx(20), 4 * CELL, 0xFFD080, 2, 4, 1, 0.3)
    m.light(2, cx(28), 4 * CELL, 0xFFD080, 2, 4, 1, 0.3)
    m.light(3, cx(34), 6 * CELL, 0x90B0FF, 2, 2, 0.8, 0.4)
    m.light(4, cx(50), 6 * CELL, 0x90FFB0, 3, 2, 0.8, 0.4)
    m.light(5, cx(60), 4 * CELL, 0xFF6060, 1, 3, 1, 0.2, "rotation")
    m.light(0, cx(76), 8 * CELL, 0xFFA040, 2, 2, 1, 0.3, "train")
    m.unit("zombie", cx(30), stand(F)).unit("zombie", cx(56), stand(F)).unit("zomrouge", cx(80), stand(F))
    m.cells(54, F - 3, 4, 3, on_load="map unit set force_back")
    m.unit("magicchest", cx(44), F * CELL - 7).unit("lootbox", cx(70), F * CELL - 8)
    m.cells(68, F - 3, 4, 3, on_load="map unit switch_light")
    m.tile(38, F - 1, "lgc.sparks").tile(88, 4, "lgc.sparks")
    sparks = board(m, 24, F, "map fx sparks")
    m.cells(96, F - 3, 4, 3, on_load="map fake player mushroom")
    # A pen of zombies under a steel floor, and the button that clears it.
    m.fill(100, F, 106, F + 4, "wls.dirt").clear(101, F + 1, 105, F + 2)
    m.fill(100, F, 106, F, "wls.steel")
    m.unit("zombie", cx(102), stand(F + 3)).unit("zombie", cx(104), stand(F + 3))
    m.cells(101, F + 1, 5, 2, u=14, on_call="map unit kill")
    m.unit("button", cx(98), F * CELL - 10, "map call 14")
    m.tile(112, F - 1, "lgc.winpoint")
    read(e, dk)
    read(e, sparks)
    e.step("shoot", "zombie")
    e.step("walk", cx(40))
    e.step("shoot", "zombie")
    e.step("shoot", "magicchest")
    e.step("walk", cx(66))
    e.step("shoot", "zomrouge")
    e.step("shoot", "lootbox")
    e.step("walk", cx(86))
    e.step("shoot-enemies")
    e.step("walk", cx(98))
    e.step("action")
    e.step("walk", cx(112))
    e.step("action")
    e.step("win")
    return e


def ep12():
    e = Episode(12, "Four seasons", "every weather, drifting skies, a fixed camera, an earthquake, a jet robot")
    F = 14
    rooms = [("main", "wthr_clean", SKY, "spring"), ("spring", "wthr_rain", 0x6A8AA0, "autumn"),
             ("autumn", "wthr_fog", 0x9A8A70, "winter"), ("winter", "wthr_snow", 0xC8D8E8, "storm"),
             ("storm", "wthr_storm", 0x3A4050, None)]
    for name, weather, stage, nxt in rooms:
        r = e.room(name, weather=weather, stage=stage)
        shell(r, 50, F)
        r.tile(8, F - 3, "grf.blds1").tile(30, F - 3, "grf.blds1")
        if name == "main":
            r.tile(3, F - 1, "lgc.aaa").tile(1, 2, "lgc.bsp1")
        if nxt:
            door(e, r, 44, F, nxt, cx(3), stand(F))
    e.rooms["spring"].tile(1, 2, "lgc.bsm1")
    e.rooms["spring"].unit("zombie", cx(26), stand(F))
    e.rooms["autumn"].tile(1, 4, "lgc.toplimit").tile(20, 2, "lgc.shakecam")
    e.rooms["autumn"].unit("lootbox", cx(20), F * CELL - 8)
    e.rooms["autumn"].cells(18, F - 3, 4, 3, on_load="map unit set onframe fly")
    e.rooms["winter"].tile(24, 8, "lgc.camfocus")
    e.rooms["winter"].unit("bigbot", cx(30), F * CELL - 14)
    s = e.rooms["storm"]
    s.unit("zombie", cx(22), stand(F)).unit("zomrouge", cx(24), stand(F))
    s.cells(18, F - 4, 10, 4, on_player_touch="map kill units")
    s.tile(44, F - 1, "lgc.winpoint").tile(2, 10, "lgc.horizont")
    for name, _, _, nxt in rooms:
        if nxt:
            if name == "spring":
                e.step("walk", cx(16))
                e.step("shoot", "zombie")
            if name == "winter":
                e.step("walk", cx(18))
                e.step("shoot", "bigbot")
            e.step("walk", cx(44) + 8)
            e.step("action")
            e.step("room", nxt)
    e.step("walk", cx(16))
    e.step("walk", cx(30))
    e.step("walk", cx(44))
    e.step("action")
    e.step("win")
    return e


def ep13():
    e = Episode(13, "Demolition", "walls that break, wood that burns, a bridge built by a lever, explosives")
    F = 14
    m = e.room("main", weather="wthr_clean")
    W = 110
    shell(m, W, F)
    m.tile(3, F - 1, "lgc.aaa")
    demo = board(m, 6, F, "map info zt_break")
    m.fill(14, F - 4, 15, F - 1, "wls.brick")
    m.fill(28, F - 4, 29, F - 1, "wls.meatwall")
    m.fill(40, F - 4, 41, F - 1, "wls.flrwood")
    # A gap spanned by a bridge with a hole in it; the lever fills the hole, one plank an area.
    m.clear(50, F, 70, F + 2)
    m.fill(50, F, 54, F, "grf.bridge").fill(66, F, 70, F, "grf.bridge")
    for col in range(55, 66):
        m.cells(col, F, 1, 1, u=7, on_call="map add bit grf.bridge")
    lever = board(m, 46, F, "map call 7")
    # Once the hero is across, the whole bridge gives way behind them; some planks fall as debris.
    m.cells(73, F - 3, 1, 3, on_player_touch="map call 8")
    m.cells(50, F, 21, 1, u=8, on_call="map kill bits")
    # A mine on the far side, and a barrel by a dirt wall.
    m.cells(76, F - 1, 2, 1, on_touch="that blow 16")
    m.fill(76, F - 1, 77, F - 1, "wls.steel")
    m.fill(88, F - 4, 89, F - 1, "wls.dirt")
    barrel = board(m, 85, F, "map blow 32", bit="grf.softback")
    m.unit("lootbox", cx(94), F * CELL - 8).unit("lootbox", cx(96), F * CELL - 8)
    m.cells(92, F - 3, 6, 3, on_action="map unit bonus")
    m.cells(99, F - 3, 2, 3, on_action="this blow 8")
    m.cells(93, F - 3, 4, 3, on_load="map unit set rotation 90")
    m.tile(104, F - 1, "lgc.winpoint")
    read(e, demo)
    e.step("walk", cx(11))
    e.step("break", 14)
    e.step("break", 15)
    e.step("walk", cx(25))
    e.step("break", 28)
    e.step("break", 29)
    e.step("walk", cx(37))
    e.step("break", 40)
    e.step("break", 41)
    e.step("walk", lever)
    e.step("action")
    e.step("walk", cx(73))  # from the last cell before the mine: the leap clears its block with room to spare
    e.step("leap", cx(80))
    e.step("walk", cx(85) + 8)
    e.step("action")
    e.step("break", 88)
    e.step("break", 89)
    e.step("walk", cx(94))
    e.step("action")
    e.step("walk", cx(104))
    e.step("action")
    e.step("win")
    return e


def arena(e, F, W, name, light=WHITE, stage=SKY, weather="wthr_clean", background=DUSK):
    """A boss arena: a closed room whose canvas corners fix its extent, reached by a door from a hall with
    a checkpoint and loot."""
    m = e.room("main", light=light, stage=stage, weather=weather)
    shell(m, 30, F)
    m.tile(3, F - 1, "lgc.aaa")
    m.unit("chekpoint", cx(12), (F - 1) * CELL + 8)
    m.unit("lootbox", cx(18), F * CELL - 8).unit("lootbox", cx(20), F * CELL - 8)
    door(e, m, 26, F, name, cx(3), stand(F))
    a = e.room(name, light=light, stage=stage, weather=weather, background=background)
    shell(a, W, F, ceiling=2, ground="wls.steel")  # a plated floor: a long fight digs no holes in it
    a.tile(1, 3, "grf.canvas").tile(W - 2, F - 1, "grf.canvas")
    a.fill(6, F - 4, 10, F - 4, "wls.steel").fill(W - 11, F - 4, W - 7, F - 4, "wls.steel")
    a.unit("lootbox", cx(8), (F - 4) * CELL - 8).unit("lootbox", cx(W - 9), (F - 4) * CELL - 8)
    return m, a


def ep14():
    e = Episode(14, "Big Bob", "the jumping robot boss")
    F = 14
    m, a = arena(e, F, 48, "arena", weather="wthr_storm", stage=0x505868)
    a.tile(24, 4, "lgc.killboss")
    boss = have("gorvatx1", "gorvatbot") or "gorvatx1"  # the robot boss, by the name the data gives it
    a.unit(boss, cx(30), F * CELL - 15)
    e.step("shoot", "lootbox")
    for _ in range(3):  # a hero who falls comes back at the checkpoint and takes the boss on again
        e.step("walk", cx(27))
        e.step("action")
        e.step("room", "arena")
        e.step("walk", cx(8))
        e.step("hunt", boss)
    e.step("win")
    return e


def ep15():
    e = Episode(15, "Mother of mushrooms", "the witch and her glowing doubles, in a dark wood")
    F = 14
    m, a = arena(e, F, 56, "wood", light=0x2A3424, stage=0x0A100A, weather="wthr_fog")
    for col in (10, 28, 46):
        a.light(0, cx(col), 6 * CELL, 0xACFFF9, 3, 3, 0.8, 0.3, "blink")
    witch = have("witchmushroom", "witch") or "witchmushroom"
    a.unit(witch, cx(36), F * CELL - 16)
    rack = board(m, 8, F, "map weapon mimigun")  # she is hit once a lick: a gun that pours it on
    a.cells(30, F - 3, 12, 3, on_load="map unit set rage")
    a.cells(20, F - 3, 4, 3, on_load="map fake player mushroom")
    a.cells(44, F - 3, 4, 3, on_load="map fake player mushroom")
    a.cells(2, 3, 52, F - 3, on_frame="chek_enemies", on_call="map win")
    read(e, rack)
    e.step("shoot", "lootbox")
    e.step("walk", cx(27))
    e.step("action")
    e.step("room", "wood")
    e.step("walk", cx(8))
    e.step("hunt", witch, 150)  # after her as she flits about the wood, out of her tongue's reach
    e.step("shoot-enemies")
    e.step("win")
    return e


def ep16():
    e = Episode(16, "Kadrom", "the floating boss, his guns and his spawn")
    F = 14
    m, a = arena(e, F, 60, "nest", light=0x6A5060, stage=0x301828, weather="wthr_rain", background=CAVE)
    a.tile(30, 4, "lgc.killall")  # he carries no boss mark: the round is won when every foe is down
    a.unit("kadrom", cx(40), F * CELL - 58)
    a.unit("artgun", cx(52), F * CELL - 8).unit("zombie", cx(50), stand(F))
    # Stepping in calls up a zombie by the gun; stepping further in, the gun and its guard fall silent.
    a.cells(50, F - 3, 5, 3, u=12, on_call="map unit add unit zombie")
    a.cells(50, F - 3, 5, 3, u=13, on_call="map unit kill force")
    a.cells(14, F - 3, 2, 3, on_player_touch="map call 12 kss")
    a.cells(24, F - 3, 2, 3, on_player_touch="map call 13 kss")
    a.light(5, cx(40), 3 * CELL, 0xFF80C0, 2, 4, 1, 0.2, "rotation")
    # Every hit he takes answers with a ray at the shooter: a gun that outreaches it.
    rack = board(m, 8, F, "map weapon mimigun")
    read(e, rack)
    e.step("shoot", "lootbox")
    e.step("walk", cx(27))
    e.step("action")
    e.step("room", "nest")
    e.step("walk", cx(10))
    e.step("walk", cx(28))
    e.step("hunt", "kadrom", 260)
    e.step("shoot-enemies")
    e.step("win")
    return e


EPISODES = [ep1, ep2, ep3, ep4, ep5, ep6, ep7, ep8, ep9, ep10, ep11, ep12, ep13, ep14, ep15, ep16]


# ---------------------------------------------------------------------------------------------------------
# What the season uses, against what the data offers

LIGHT_TYPES = ["0 omni", "1 spot_lg", "2 spot_rg", "3 rect_ff", "4 rect_lg", "5 ray_lt"]
WEATHERS = ["wthr_clean", "wthr_fog", "wthr_rain", "wthr_storm", "wthr_snow"]
BONUS_KINDS = ["gun", "health", "coins", "qv"]
MAP_COMMANDS = ["bonus", "weapon", "win", "winpoint", "lose", "pop bs", "pop g", "chekpoint", "test", "call",
                "game", "info", "fake player", "shop", "map", "script elevator", "script opendoor", "script kill",
                "script player_to_transport", "script break_floor", "blow", "fx", "lock", "lock (one tile)",
                "trap", "goto", "waypoint", "add light", "add bit", "add unit", "kill bits", "kill units", "start",
                "igc", "rv", "if", "set backspeed", "set toplimit", "set camfocus", "set horizont",
                "set waterlevel", "unit"]
OBJECT_COMMANDS = ["convert to_trigger", "convert to_unit", "elevator", "kill", "kill force", "transport", "switch",
                   "switch_light", "bonus", "blow", "kmp", "hit", "on", "off", "onoff", "set onaction", "set timer",
                   "set force_back", "set rage", "set sad", "set rotation", "set newskin", "set onframe"]
FLAGS = ["dae", "kss", "lock (PIN pad)"]
TRAPS = {"timed fire trap (map trap)": lambda c: "map trap" in c,
         "hot surface (that hit firetouch)": lambda c: "that hit" in c or "this hit" in c,
         "up-draft (on_frame flowup)": lambda c: "frame flowup" in c,
         "air strike zone (on_frame air_strike)": lambda c: "frame air_strike" in c,
         "floor that gives way (script break_floor)": lambda c: "map script break_floor" in c,
         "crumbling tiles (kill bits on touch)": lambda c: "touch map kill bits" in c,
         "mine (that blow)": lambda c: "that blow" in c,
         "deadly pit (map lose)": lambda c: "map lose" in c}


def words_of(line):
    return line.split(" ")


def commands_of(line, out, depth=0):
    """The command names a script line uses, as the table rows name them ("map win", "this set onframe")."""
    w = words_of(line)
    if len(w) < 2 or depth > 4:
        return
    target, action, args = w[0], w[1], w[2:]
    if "dae" in args:
        out.add("flag dae")
    if "kss" in args:
        out.add("flag kss")
    if "lock" in args and len(args) >= args.index("lock") + 3:
        out.add("flag lock (PIN pad)")
    obj = target in ("this", "that")
    if obj:
        sub = args[0] if args else ""
        if action == "set" or action == "convert":
            out.add("this %s %s" % (action, sub))
            return
        if action == "kill":
            out.add("this kill force" if "force" in args else "this kill")
            return
        if action in OBJECT_COMMANDS:
            out.add("this " + action)
            if target == "that":
                out.add("that")
            return
    # The map table (also every object action the object table does not know).
    sub = args[0] if args else ""
    if action == "if":
        out.add("map if")
        rest = [a for a in args if not a.startswith("$") and not a.startswith("#")]
        commands_of(" ".join(rest), out, depth + 1)
        return
    if action == "unit":
        out.add("map unit")
        commands_of("this " + " ".join(args), out, depth + 1)
        return
    if action == "pop":
        out.add("map pop %s" % {"g": "g", "game": "g", "bs": "bs", "bigstring": "bs"}.get(sub, sub))
    elif action in ("script", "add", "kill", "set", "fake"):
        out.add("map %s %s" % (action, sub if action != "fake" else "player"))
    elif action == "lock":
        out.add("map lock" if not args else "map lock (one tile)")
    else:
        out.add("map " + action)


def unit_scripts(name):
    u = UNITS.get(name, {})
    return [u[k] for k in EVENTS if u.get(k)]


def analyse(e):
    """What one episode uses: a set of row keys."""
    used = set()
    lines = []   # every script line that can run in the episode, with its event
    for r in e.rooms.values():
        used.add("weather " + r.weather)
        for t, x, y, rot, sx, sy, a, s, b, c in r.lights:
            used.add("light %d" % t)
        for text, x, y, w, h, u in r.triggers:
            for piece in text.split(", "):
                ev, line = piece.split("=", 1)
                if ev == "on_frame":
                    used.add("frame " + line)
                else:
                    lines.append((ev, line))
        for name, x, y, rot, sc, script in r.units:
            used.add("unit " + name)
            for line in unit_scripts(name):
                lines.append(("unit", line))
            if script:
                lines.append(("switch", script))
            u = UNITS.get(name, {})
            if u.get("light"):
                used.add("light %s" % u["light"].split(":")[0])
            if u.get("on_frame"):
                used.add("frame " + u["on_frame"])
        for (z, x, y), (bit, script) in r.tiles.items():
            for ev, line in BITS[bit]["scripts"].items():
                if ev == "on_frame":
                    used.add("frame " + line)
                else:
                    lines.append((ev, line))
    for ev, line in lines:
        cmds = set()
        commands_of(line, cmds)
        used |= cmds
        m = re.search(r"add light (\d+):", line)
        if m:
            used.add("light " + m.group(1))
        if "fake player mushroom" in line:
            used.add("light 0")
        m = re.search(r"add unit (\S+)", line)
        if m:
            used.add("unit " + m.group(1))
        used.add("%s %s" % ({"on_touch": "touch", "on_player_touch": "touch"}.get(ev, ev), line))
    if {"unit lootbox", "unit magicchest"} & used:
        used.add("drops")
        used.add("map bonus")
    return used


def shipped():
    """The rows of the table: what the shipped data and the command tables offer."""
    rows = []
    vehicles = sorted(n for n, u in UNITS.items() if u.get("on_action") == "this transport")
    brains = sorted({u["behaviour"].lower() for u in UNITS.values() if u.get("behaviour")})
    movers = sorted({u["motion"].lower() for u in UNITS.values() if u.get("motion")})
    rows.append(("Unit kinds", [(n, "unit " + n, None) for n in sorted(UNITS) if n not in BONUS_KINDS]))
    rows.append(("Brains", [(b, None, [("unit " + n) for n, u in UNITS.items() if u.get("behaviour", "").lower() == b])
                            for b in brains]))
    rows.append(("Movers", [("player (the heroes)", None, ["always"])] +
                 [(m, None, [("unit " + n) for n, u in UNITS.items() if u.get("motion", "").lower() == m])
                  for m in movers]))
    rows.append(("Vehicles", [(n, "unit " + n, None) for n in vehicles]))
    rows.append(("Bonus kinds (dropped by loot boxes; one placed on a map gives nothing)",
                 [(k, "drops", None) for k in BONUS_KINDS]))
    rows.append(("Light types", [(t, "light " + t.split(" ")[0], None) for t in LIGHT_TYPES]))
    rows.append(("Weather", [(w, "weather " + w, None) for w in WEATHERS]))
    rows.append(("Traps", [(t, None, t) for t in TRAPS] + [("railfiretrap (a fire platform on rails)", "unit railfiretrap", None)]))
    rows.append(("Map commands", [("map " + c, "map " + c, None) for c in MAP_COMMANDS]))
    rows.append(("Object commands (this / that)", [("this " + c, "this " + c, None) for c in OBJECT_COMMANDS] +
                 [("that (the other party)", "that", None)]))
    rows.append(("Script flags", [(f, "flag " + f, None) for f in FLAGS]))
    return rows


def mark(used, key, alts):
    if key:
        return key in used
    if isinstance(alts, str):
        return any(TRAPS[alts](u) for u in used)
    return any(a == "always" or a in used for a in alts)


def write_doc(episodes):
    uses = {e.number: analyse(e) for e in episodes}
    head = "| | " + " | ".join(str(e.number) for e in episodes) + " |"
    rule = "|---|" + "---|" * len(episodes)
    L = ["# The season \"zomtober\"", "",
         "Sixteen episodes, data/maps/zomtober/1.xml to 16.xml, written by `tools/make_zomtober.py` (run it after",
         "changing an episode; it also writes the walker's plans and this page). Every episode is won headless by",
         "its recorded input in tests/season/SeasonTest.cpp, and ends in the round state the recording holds (its",
         "`end` line); `tools/record_zomtober.sh N` records episode N again from its plan (tests/season/plans/N.txt)",
         "after a change that is meant to change how it plays.", "",
         "## Episodes", "", "| # | Title | Teaches | Rooms |", "|---|---|---|---|"]
    for e in episodes:
        L.append("| %d | %s | %s | %s |" % (e.number, e.title, e.teaches, ", ".join(sorted(e.rooms))))
    L += ["", "## What each episode uses", "",
          "Counted from the maps: placed units and tiles with their definitions' scripts, trigger areas, lights",
          "and the units' own lines. A row without a mark is a gap.", ""]
    gaps = []
    for title, items in shipped():
        L += ["### " + title, "", head, rule]
        for label, key, alts in items:
            marks = ["x" if mark(uses[e.number], key, alts) else "" for e in episodes]
            if not any(marks):
                gaps.append("%s: %s" % (title.split(" (")[0], label))
            L.append("| %s | %s |" % (label, " | ".join(marks)))
        L.append("")
    L += ["## Gaps", ""]
    L += ["- " + g for g in gaps] if gaps else ["None."]
    if MISSING:
        L += ["", "Units the episodes place that the data does not define yet (the map reader skips them): " +
              ", ".join(sorted(MISSING)) + "."]
    with open(DOC, "w", encoding="utf-8") as f:
        f.write("\n".join(L).rstrip() + "\n")


# ---------------------------------------------------------------------------------------------------------
# The phrases the episodes' notes show ("map pop bs KEY"): lines of data/strings/big.xml, English and Russian.
PHRASES = [
    ("zt_vault_note",
     "Note for the night guard: the vault door opens with the code 2604. Pull both levers by the hall door "
     "first, or the hall stays shut.",
     "Записка ночному сторожу: дверь хранилища открывается кодом 2604. Сначала опусти оба рычага у двери в "
     "зал, иначе зал не откроется."),
    ("zt_crash",
     "The plane came down beside the strip. Nobody is hurt, but the field is still far away: climb back into "
     "the cockpit and try the landing again.",
     "Самолёт сел мимо полосы. Никто не пострадал, но до поля ещё далеко: забирайся в кабину и попробуй сесть "
     "ещё раз."),
]


def write_phrases():
    """Puts the season's phrases into data/strings/big.xml, each in place of its old line or at the end; the
    file's other lines stay as they are."""
    path = os.path.join(DATA, "strings", "big.xml")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for key, en, ru in PHRASES:
        line = ('  <line frase="%s">\n    <en>%s</en>\n    <ru>%s</ru>\n    <fr></fr>\n  </line>\n'
                % (key, esc(en), esc(ru)))
        old = re.search(r'  <line frase="%s">.*?</line>\n' % re.escape(key), text, re.S)
        if old:
            text = text[:old.start()] + line + text[old.end():]
        else:
            end = text.rindex("</langos>")
            text = text[:end] + line + text[end:]
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


# The info pictures the episodes' boards open ("map info zt_..."): textures/infos/zt_*.png, 64 x 48 cards
# showing the keys of the default keyboard record and what they do.

def hint_pictures():
    import sys
    sys.path.insert(0, HERE)
    from make_script_pictures import DIGITS, INK, PAPER, RED, STEEL, STEEL_DARK, STEEL_LIGHT, WOOD, WOOD_DARK, Sheet

    blue = (60, 110, 200, 255)
    water = (70, 140, 210, 255)
    fire = (240, 140, 30, 255)
    flame = (250, 220, 90, 255)
    green = (70, 170, 80, 255)
    skin = (230, 190, 150, 255)
    letters = {
        "A": [".#.", "#.#", "###", "#.#", "#.#"], "C": [".##", "#..", "#..", "#..", ".##"],
        "D": ["##.", "#.#", "#.#", "#.#", "##."], "E": ["###", "#..", "##.", "#..", "###"],
        "F": ["###", "#..", "##.", "#..", "#.."], "H": ["#.#", "#.#", "###", "#.#", "#.#"],
        "L": ["#..", "#..", "#..", "#..", "###"], "N": ["#.#", "###", "###", "#.#", "#.#"],
        "P": ["##.", "#.#", "##.", "#..", "#.."], "R": ["##.", "#.#", "##.", "#.#", "#.#"],
        "S": [".##", "#..", ".#.", "..#", "##."], "T": ["###", ".#.", ".#.", ".#.", ".#."],
        "W": ["#.#", "#.#", "###", "###", "#.#"]}
    for d in range(10):
        letters[str(d)] = DIGITS[d]

    def card():
        s = Sheet(64, 48, PAPER)
        s.frame(0, 0, 64, 48, INK, INK)
        return s

    def key(s, x, y, label):
        w = 4 * len(label) + 3
        s.rect(x, y, w, 9, STEEL_LIGHT)
        s.frame(x, y, w, 9, (255, 255, 255, 255), STEEL_DARK)
        for i, ch in enumerate(label):
            s.glyph(x + 2 + 4 * i, y + 2, letters[ch], INK)
        return x + w

    def hero(s, x, y, c=blue):
        s.rect(x + 1, y, 3, 3, skin)
        s.rect(x, y + 3, 5, 5, c)
        s.rect(x, y + 8, 2, 3, INK)
        s.rect(x + 3, y + 8, 2, 3, INK)

    def arrow(s, x, y, dx, dy, c=RED, n=6):
        for i in range(n):
            s.dot(x + dx * i, y + dy * i, c)
        tip_x, tip_y = x + dx * (n - 1), y + dy * (n - 1)
        for k in (1, 2):
            s.dot(tip_x - dx * k + dy * k, tip_y - dy * k + dx * k, c)
            s.dot(tip_x - dx * k - dy * k, tip_y - dy * k - dx * k, c)

    def flames(s, x, y, n=3):
        for i in range(n):
            s.rect(x + 5 * i, y + 2, 4, 5, fire)
            s.rect(x + 5 * i + 1, y, 2, 4, flame)

    pics = {}
    s = card()  # walking, jumping, ladders, the action key
    key(s, 5, 20, "A"), key(s, 25, 20, "D"), key(s, 15, 8, "W"), key(s, 15, 34, "S")
    hero(s, 17, 20)
    key(s, 38, 6, "SPC"), arrow(s, 44, 23, 0, -1, RED, 6)
    key(s, 36, 34, "ENTER")
    pics["zt_walk"] = s
    s = card()  # shooting and reloading
    hero(s, 8, 20)
    s.rect(13, 24, 8, 2, INK)
    for i in range(4):
        s.rect(24 + 6 * i, 24, 3, 1, fire)
    key(s, 6, 36, "CTRL"), key(s, 40, 36, "R")
    s.rect(50, 14, 6, 16, green)  # a zombie
    s.rect(51, 10, 4, 4, (150, 200, 140, 255))
    pics["zt_fire"] = s
    s = card()  # switching heroes
    for i, c in enumerate([blue, RED, green]):
        hero(s, 14 + 14 * i, 14, c)
    arrow(s, 20, 30, 1, 0, INK, 24)
    key(s, 18, 36, "SHFT")
    pics["zt_switch"] = s
    s = card()  # water: swim up and down, mind the air
    s.rect(2, 18, 60, 28, water)
    hero(s, 28, 26)
    key(s, 6, 4, "W"), key(s, 6, 34, "S")
    for i, (bx, by) in enumerate([(33, 22), (35, 18), (34, 14)]):
        s.dot(bx, by, (220, 240, 255, 255))
    s.rect(44, 6, 16, 3, STEEL_DARK), s.rect(44, 6, 9, 3, (120, 220, 255, 255))  # the air bar
    pics["zt_swim"] = s
    s = card()  # vehicles: the action key gets in and out
    s.rect(14, 20, 30, 9, RED)
    s.rect(20, 14, 14, 6, (200, 220, 240, 255))
    s.rect(17, 29, 5, 5, INK), s.rect(36, 29, 5, 5, INK)
    key(s, 6, 38, "ENTER"), key(s, 36, 38, "A"), key(s, 48, 38, "D")
    pics["zt_drive"] = s
    s = card()  # elevators: stand on the cabin and call it
    s.rect(28, 4, 2, 40, STEEL_DARK)
    s.rect(18, 30, 22, 3, STEEL)
    hero(s, 26, 19)
    arrow(s, 46, 30, 0, -1, RED, 14)
    key(s, 4, 36, "ENTER")
    pics["zt_lift"] = s
    s = card()  # traps: wait for the flare, then run
    s.rect(4, 36, 56, 4, STEEL_DARK)
    flames(s, 22, 29)
    hero(s, 8, 25)
    arrow(s, 14, 20, 1, 0, RED, 30)
    s.frame(44, 4, 14, 14, INK, INK), s.rect(50, 7, 1, 5, INK), s.rect(50, 11, 4, 1, INK)  # a clock
    pics["zt_trap"] = s
    s = Sheet(64, 48, (24, 24, 34, 255))  # darkness: lamps and what glows
    s.frame(0, 0, 64, 48, INK, INK)
    for i in range(14):
        s.rect(30 - i, 8 + i * 2, 2 * i + 4, 2, (90 + 5 * i, 80 + 4 * i, 40, 255))
    s.rect(28, 4, 8, 4, flame)
    hero(s, 30, 34, (90, 120, 200, 255))
    pics["zt_dark"] = s
    s = card()  # what breaks: brick, meat, wood; wood burns
    for row in range(4):
        for col in range(3):
            s.rect(36 + col * 8 + (row % 2) * 4, 8 + row * 7, 7, 6, (170, 80, 60, 255))
    s.rect(44, 15, 1, 14, INK), s.rect(45, 22, 4, 1, INK)  # a crack
    hero(s, 8, 24)
    s.rect(13, 28, 6, 2, INK)
    for i in range(3):
        s.rect(22 + 4 * i, 28, 2, 1, fire)
    key(s, 6, 38, "CTRL")
    pics["zt_break"] = s
    for name, pic in pics.items():
        pic.save(os.path.join(DATA, "textures", "infos", name + ".png"))
    return sorted(pics)


def main():
    os.makedirs(MAPS, exist_ok=True)
    os.makedirs(PLANS, exist_ok=True)
    episodes = [f() for f in EPISODES]
    for e in episodes:
        with open(os.path.join(MAPS, "%d.xml" % e.number), "w", encoding="utf-8") as f:
            f.write(e.text())
        with open(os.path.join(PLANS, "%d.txt" % e.number), "w", encoding="utf-8") as f:
            f.write("# zomtober %d: %s (%s). Written by tools/make_zomtober.py.\n" % (e.number, e.title, e.teaches))
            f.write("\n".join(e.plan) + "\n")
    write_doc(episodes)
    write_phrases()
    infos = hint_pictures()
    for e in episodes:
        for r in e.rooms.values():
            for text, *_ in r.triggers:
                for m in re.finditer(r"map info (\S+)", text):
                    if m.group(1) not in infos and not os.path.exists(os.path.join(DATA, "textures", "infos", m.group(1) + ".png")):
                        print("warning: episode %d opens the missing info picture %s" % (e.number, m.group(1)))
    for name in sorted(MISSING):
        print("warning: the data has no unit %s; the episodes that place it lose it" % name)


if __name__ == "__main__":
    main()
