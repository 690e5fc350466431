#!/usr/bin/env python3
"""Writes data/maps/zomtober/1.xml, the first episode of the built-in season, printed as the game's map
writer prints it (so that reading and writing it back gives the same bytes)."""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "maps", "zomtober", "1.xml")


def esc(s):
    return (s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")
            .replace("'", "&apos;"))


def room(name, light, background, stage, weather, tiles, lights=(), xgers=(), units=()):
    """tiles: {(z, x, y): (bit, script)}; layers must already be the ones the bits land in."""
    L = ["  <room>", "    <settings>", "      <name>%s</name>" % name, "      <light>%d</light>" % light,
         "      <background>%s</background>" % background if background else "      <background/>",
         "      <gravity>9.8</gravity>", "      <gravity_direction>0</gravity_direction>",
         "      <stage_color>%d</stage_color>" % stage,
         "      <weather>%s</weather>" % weather if weather else "      <weather/>",
         "      <x>0</x>", "      <y>0</y>", "      <scale>1</scale>", "    </settings>"]
    for tag, items in (("xgers", xgers), ("lights", lights), ("units", units)):
        if not items:
            L.append("    <%s/>" % tag)
            continue
        L.append("    <%s>" % tag)
        for el, attrs in items:
            L.append("      <%s %s/>" % (el, " ".join('%s="%s"' % (k, esc(str(v))) for k, v in attrs)))
        L.append("    </%s>" % tag)
    L.append("    <field>")
    for z in sorted({k[0] for k in tiles}):
        L.append('      <z id="%d">' % z)
        for x in sorted({k[1] for k in tiles if k[0] == z}):
            L.append('        <x id="%d">' % x)
            for y in sorted(k[2] for k in tiles if k[0] == z and k[1] == x):
                bit, script = tiles[(z, x, y)]
                L.append('          <y id="%d" bit="%s" rotation="0" scale="1" script="%s"/>' % (y, bit, esc(script)))
            L.append("        </x>")
        L.append("      </z>")
    L.append("    </field>")
    L.append("  </room>")
    return L


def main():
    main_tiles = {}
    for x in range(-4, 30):
        main_tiles[(4, x, 10)] = ("wls.dirt", "")
        main_tiles[(4, x, 11)] = ("wls.dirt", "")
    for y in range(4, 10):
        main_tiles[(4, -4, y)] = ("wls.steel", "")
        main_tiles[(4, 29, y)] = ("wls.steel", "")
    for x in range(8, 13):
        main_tiles[(4, x, 6)] = ("wls.flrwood", "")
    for y in range(6, 10):
        main_tiles[(0, 7, y)] = ("grf.ladder", "")
    for y in range(7, 10):
        main_tiles[(4, 18, y)] = ("wls.pillar", "")
    main_tiles[(0, 2, 7)] = ("grf.blds1", "")
    main_tiles[(0, 22, 7)] = ("grf.blds1", "")
    main_tiles[(1, 14, 9)] = ("grf.bush", "")
    main_tiles[(7, -2, 9)] = ("lgc.aaa", "")
    main_tiles[(7, 26, 9)] = ("lgc.waypoint", "1")
    xgers = [("xger", [("script", "on_action=map goto room_0 64 144"), ("x", 416), ("y", 128), ("width", 32),
                       ("height", 32), ("u", 0)])]
    lights = [("light", [("type", 0), ("x", 160), ("y", 96), ("r", 0), ("sx", 2), ("sy", 2), ("a", 1), ("s", 0.4),
                         ("str", ""), ("c", 16773595)])]
    units = [("u", [("name", "gun"), ("x", 200), ("y", 140), ("db", 0), ("scale", 1), ("script", "")])]

    cave = {}
    for x in range(0, 16):
        cave[(4, x, 11)] = ("wls.brick", "")
        cave[(4, x, 0)] = ("wls.brick", "")
    for y in range(1, 11):
        cave[(4, 0, y)] = ("wls.brick", "")
        cave[(4, 15, y)] = ("wls.brick", "")
    for x in range(4, 8):
        cave[(4, x, 8)] = ("grf.bridge", "")
    cave[(7, 13, 10)] = ("lgc.winpoint", "")
    cave_lights = [("light", [("type", 0), ("x", 128), ("y", 96), ("r", 0), ("sx", 3), ("sy", 3), ("a", 1),
                              ("s", 0.2), ("str", "blink"), ("c", 16750848)])]

    L = ["<map>", "  <settings>", "    <last_room>main</last_room>", "    <version>1</version>",
         "    <saved_at>0</saved_at>", "    <uid/>", "  </settings>"]
    L += room("main", 16777215, "$bbs_0-0-256-48_0-48-256-64_256-0-16-112_dusk", 7647191, "wthr_clean", main_tiles,
              lights, xgers, units)
    L += room("room_0", 2434341, "cavewall", 0, "wthr_fog", cave, cave_lights)
    L.append("</map>")
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("\n".join(L) + "\n")


if __name__ == "__main__":
    main()
