#!/usr/bin/env python3
"""Draws the pictures that map scripts open.

Writes data/textures/lockers/pin_1/ (the PIN pad of the lock "pin_1": back.png 58 x 86, hovers.png two
16 x 14 key faces side by side, digits.png the glyphs 0 to 9 in ten 4 x 7 frames) and
data/textures/infos/door_hint.png (an info picture: a door, its keypad and an arrow, 64 x 48).
Run from anywhere: python3 tools/make_script_pictures.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixel_sheet import Sheet  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "textures")

STEEL = (86, 94, 104, 255)
STEEL_LIGHT = (128, 138, 150, 255)
STEEL_DARK = (44, 48, 56, 255)
SCREEN = (16, 40, 24, 255)
GREEN = (90, 230, 110, 255)
KEY_OVER = (150, 170, 190, 110)
KEY_DOWN = (30, 36, 44, 150)
WOOD = (120, 78, 40, 255)
WOOD_DARK = (78, 48, 22, 255)
PAPER = (226, 212, 180, 255)
INK = (40, 34, 28, 255)
RED = (200, 48, 40, 255)

# 3 x 5 digits; "#" is ink.
DIGITS = [
    ["###", "#.#", "#.#", "#.#", "###"], [".#.", "##.", ".#.", ".#.", "###"],
    ["###", "..#", "###", "#..", "###"], ["###", "..#", "###", "..#", "###"],
    ["#.#", "#.#", "###", "..#", "..#"], ["###", "#..", "###", "..#", "###"],
    ["###", "#..", "###", "#.#", "###"], ["###", "..#", ".#.", ".#.", ".#."],
    ["###", "#.#", "###", "#.#", "###"], ["###", "#.#", "###", "..#", "###"],
]


def pad(folder):
    key_w, key_h = 16, 14
    # The pad: a steel plate with a digit screen on top; the keys (3 x 4 of key_w x key_h) start at twice
    # the key height, centred, and each shows its label engraved.
    back = Sheet(key_w * 3 + 10, key_h * 6 + 2, STEEL)
    back.frame(0, 0, back.w, back.h, STEEL_LIGHT, STEEL_DARK)
    back.rect(5, 4, back.w - 10, key_h, SCREEN)
    back.frame(5, 4, back.w - 10, key_h, STEEL_DARK, STEEL_LIGHT)
    labels = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "<", "0", ">"]
    for i, label in enumerate(labels):
        x = 5 + (i % 3) * key_w
        y = key_h * 2 + (i // 3) * key_h
        back.frame(x + 1, y + 1, key_w - 2, key_h - 2, STEEL_LIGHT, STEEL_DARK)
        if label.isdigit():
            back.glyph(x + 7, y + 5, DIGITS[int(label)], STEEL_DARK)
        elif label == "<":
            back.glyph(x + 6, y + 5, ["..#", ".#.", "#..", ".#.", "..#"], RED)
        else:
            back.glyph(x + 6, y + 5, ["#..", ".#.", "..#", ".#.", "#.."], GREEN)
    back.save(os.path.join(DATA, "lockers", folder, "back.png"))

    hovers = Sheet(key_w * 2, key_h)
    hovers.rect(1, 1, key_w - 2, key_h - 2, KEY_OVER)
    hovers.rect(key_w + 1, 1, key_w - 2, key_h - 2, KEY_DOWN)
    hovers.save(os.path.join(DATA, "lockers", folder, "hovers.png"))

    digits = Sheet(40, 7)
    for d, rows in enumerate(DIGITS):
        digits.glyph(d * 4, 1, rows, GREEN)
    digits.save(os.path.join(DATA, "lockers", folder, "digits.png"))


def door_hint():
    s = Sheet(64, 48, PAPER)
    s.frame(0, 0, 64, 48, INK, INK)
    # a door
    s.rect(8, 10, 18, 30, WOOD)
    s.frame(8, 10, 18, 30, WOOD_DARK, WOOD_DARK)
    s.rect(22, 25, 2, 2, INK)
    # its keypad
    s.rect(30, 20, 8, 10, STEEL)
    for i in range(3):
        for j in range(3):
            s.dot(31 + 2 * i, 21 + 2 * j, STEEL_DARK)
    # an arrow from the pad to a note with four digits
    s.rect(40, 24, 8, 1, RED)
    s.glyph(46, 22, ["#..", "##.", "###", "##.", "#.."], RED)
    for i, d in enumerate([1, 9, 0, 7]):
        s.glyph(44 + i * 4 - 8, 34, DIGITS[d], INK)
    s.save(os.path.join(DATA, "infos", "door_hint.png"))


if __name__ == "__main__":
    pad("pin_1")
    door_hint()
