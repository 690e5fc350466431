#pragma once
#include <cstdint>

#include "platform/display/DisplayObject.h"

// A filled rectangle from (0, 0). Opacity 0 makes an invisible area that still takes the pointer (hit
// areas, widget backgrounds): the pixels stay opaque for hit tests and the object's opacity hides them.
class FilledRect : public Shape {
 public:
  FilledRect(double width, double height, uint32_t colour, double opacity = 1);
};
