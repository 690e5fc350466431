#pragma once
#include <cstdint>

#include "platform/display/DisplayObject.h"

// With `sider`: a one-pixel outline whose four corner pixels are left out; without: a filled rectangle.
class StrokedCornerRect : public Shape {
 public:
  StrokedCornerRect(double width, double height, uint32_t colour = 0xFFFFFF, bool sider = true,
                    double opacity = 1);
};
