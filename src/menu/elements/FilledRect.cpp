/*
 * Draws one rectangle, replacing the colour's top byte with full opacity.
 */
#include "menu/elements/FilledRect.h"

FilledRect::FilledRect(double width, double height, uint32_t colour, double opacity) {
  DrawRect(0, 0, width, height, 0xFF000000u | (colour & 0xFFFFFFu));
  alpha = opacity;
}
