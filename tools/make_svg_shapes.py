#!/usr/bin/env python3
"""Writes data/textures/svg_shape/: the physics outlines of bits and units that are not a plain box or circle.

basic/     shape drawings, read into the "#" shape library: polygons (cut into convex pieces), circles, rects
compounds/ compound drawings, read into the "$" compound library: bodies pinned to the first one, each at
           the single move-to of the path that follows it

The drawing's origin is the body's origin: for a placed tile its reference point (the cell's centre for a
16 x 16 bit), for a unit its position. Standard library only. Run from anywhere:
python3 tools/make_svg_shapes.py
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "textures", "svg_shape")

HEAD = ('<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        'width="%d" height="%d" viewBox="%s">\n'
        '  <style>.body { fill: #8a9bb0; stroke: #303840; } .pin { stroke: #d04030; }</style>\n')


def points(pts):
    return " ".join("%g,%g" % p for p in pts)


def write(rel, size, view, children):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(HEAD % (size[0], size[1], view))
        for c in children:
            f.write("  " + c + "\n")
        f.write("</svg>\n")


def main():
    # The bridge plank: rows 4 to 8 of its cell, as its sprite shows it.
    write("basic/bridge.svg", (16, 16), "-8 -8 16 16",
          ['<rect class="body" x="-8" y="-4" width="16" height="4"/>'])
    # Two steps in one cell: a low step on the left, a full one on the right (not convex).
    write("basic/steps.svg", (16, 16), "-8 -8 16 16",
          ['<polygon class="body" points="%s"/>' % points([(-8, 8), (-8, 0), (0, 0), (0, -8), (8, -8), (8, 8)])])
    # The jeep: a hull with its cabin on top (not convex), then the rear and the front wheel, each pinned
    # at its hub. The wheels' lowest points stand at the wheel probes of the jeep's data (y 6 + 5).
    hull = [(-28, -2), (-14, -2), (-14, -10), (12, -10), (12, -2), (28, -2), (28, 10), (-28, 10)]
    write("compounds/jeep.svg", (56, 22), "-28 -11 56 22", [
        '<polygon class="body" points="%s"/>' % points(hull),
        '<circle class="body" cx="-17" cy="7" r="4"/>',
        '<path class="pin" d="M -17,7"/>',
        '<circle class="body" cx="17" cy="7" r="4"/>',
        '<path class="pin" d="M 17,7"/>',
    ])


if __name__ == "__main__":
    main()
