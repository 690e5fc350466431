"""A small RGBA drawing sheet that the picture generators share, saved through make_fonts' PNG writer."""
import os

from make_fonts import png_bytes

CLEAR = (0, 0, 0, 0)


class Sheet:
    def __init__(self, w, h, fill=CLEAR):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x, y, w, h, c):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.dot(xx, yy, c)

    def frame(self, x, y, w, h, light, dark=None):
        """A one-pixel border: top and left in `light`, bottom and right in `dark` (`light` when None)."""
        dark = light if dark is None else dark
        self.rect(x, y, w, 1, light)
        self.rect(x, y, 1, h, light)
        self.rect(x, y + h - 1, w, 1, dark)
        self.rect(x + w - 1, y, 1, h, dark)

    def art(self, x, y, rows, palette):
        for yy, row in enumerate(rows):
            for xx, ch in enumerate(row):
                if ch in palette:
                    self.dot(x + xx, y + yy, palette[ch])

    def glyph(self, x, y, rows, c):
        self.art(x, y, rows, {"#": c})

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        rows = [[v for p in row for v in p] for row in self.px]
        with open(path, "wb") as f:
            f.write(png_bytes(self.w, self.h, rows))
