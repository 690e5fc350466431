/*
 * Draws a display object into a new transparent picture of its truncated size.
 */
#include "sys/BitmapDataFromDo.h"

#include <cmath>

BitmapDataFromDo::BitmapDataFromDo(DisplayObject& object) {
  double w = std::trunc(object.Width()), h = std::trunc(object.Height());
  // The negated tests also refuse NaN; a width of 0.9 has become 0 and is refused too.
  if (!(w >= 1) || !(h >= 1) || w > 16384 || h > 16384) return;
  picture = DrawToPicture(object, int(w), int(h), nullptr, 0x00000000);
}
