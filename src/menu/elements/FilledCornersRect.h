#pragma once
#include <cstdint>

#include "platform/display/DisplayObject.h"

// An opaque rectangle with one-pixel cut corners. Only the form with both top flags false and both
// bottom flags true differs: square top corners, cut bottom ones. Every other combination cuts all four.
class FilledCornersRect : public Shape {
 public:
  FilledCornersRect(uint32_t colour, double width, double height, bool top_left = true, bool top_right = true,
                    bool bottom_left = true, bool bottom_right = true);
};
