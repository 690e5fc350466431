/*
 * Draws the box from plain rectangles, border over fill; a size too small for it leaves the shape
 * empty.
 */
#include "menu/sw_parts/PixelFrame.h"

PixelFrame::PixelFrame(int w, int h, uint32_t back, uint32_t border) {
  if (w < 2 || h < 3) return;  // too small for a border on every side
  uint32_t bk = 0xFF000000u | (back & 0xFFFFFFu), bd = 0xFF000000u | (border & 0xFFFFFFu);
  // For h 15 the fill takes rows 1 to 12, and rows 13 and 14 are border.
  DrawRect(1, 1, w - 2, h - 3, bk);
  DrawRect(1, 0, w - 2, 1, bd);
  DrawRect(1, h - 2, w - 2, 2, bd);
  DrawRect(0, 1, 1, h - 2, bd);
  DrawRect(w - 1, 1, 1, h - 2, bd);
  DrawRect(1, 1, 1, 1, bd);
  DrawRect(w - 2, 1, 1, 1, bd);
  DrawRect(1, h - 3, 1, 1, bd);
  DrawRect(w - 2, h - 3, 1, 1, bd);
}
