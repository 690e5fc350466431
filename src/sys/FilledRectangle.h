#pragma once
#include <cstdint>

#include "platform/display/DisplayObject.h"

// An opaque rectangle from (0, 0) of the given size and colour (0xRRGGBB).
class FilledRectangle : public Shape {
 public:
  FilledRectangle(double width, double height, uint32_t colour = 0);
};
