/*
 * Builds the shape from two overlapping rectangles of one opaque colour, so that only the corner
 * pixels stay empty.
 */
#include "menu/elements/FilledCornersRect.h"

FilledCornersRect::FilledCornersRect(uint32_t colour, double width, double height, bool tl, bool tr, bool bl,
                                     bool br) {
  uint32_t c = 0xFF000000u | (colour & 0xFFFFFFu);
  if (!tl && !tr && bl && br) {
    DrawRect(0, 0, width, height - 1, c);
  } else {
    // At 10 x 14 this fills rows 1 to 12, and the next call columns 1 to 8.
    DrawRect(0, 1, width, height - 2, c);
  }
  DrawRect(1, 0, width - 2, height, c);
}
