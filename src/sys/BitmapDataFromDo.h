#pragma once
#include "platform/display/DisplayObject.h"

// A snapshot of a display object: a transparent picture of its displayed width x height (whole pixels)
// with the object drawn in its own coordinates (its own position, scale and rotation left out). Whatever
// lies at negative coordinates or beyond the size is cut. An object without width or height gives none.
class BitmapDataFromDo {
 public:
  explicit BitmapDataFromDo(DisplayObject& object);
  PicturePtr picture;  // nullptr when the object has no width or no height
};
