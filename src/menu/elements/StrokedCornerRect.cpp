/*
 * Draws a solid rectangle, or four strips that each stop one pixel short of the corners; the
 * colour is opaque and `opacity` fades the whole shape.
 */
#include "menu/elements/StrokedCornerRect.h"

StrokedCornerRect::StrokedCornerRect(double width, double height, uint32_t colour, bool sider, double opacity) {
  uint32_t c = 0xFF000000u | (colour & 0xFFFFFFu);
  alpha = opacity;
  if (!sider) {
    DrawRect(0, 0, width, height, c);
    return;
  }
  DrawRect(1, 0, width - 2, 1, c);
  DrawRect(1, height - 1, width - 2, 1, c);
  DrawRect(0, 1, 1, height - 2, c);
  DrawRect(width - 1, 1, 1, height - 2, c);
}
