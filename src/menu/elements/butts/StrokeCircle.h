#pragma once
#include <cstdint>

#include "platform/display/DisplayObject.h"

// One circle outline of radius r centred on (xx, yy), `stroke` wide, in a colour and opacity; it takes
// no pointer events.
class StrokeCircle : public Shape {
 public:
  StrokeCircle(double xx, double yy, double r, uint32_t color, double stroke = 1, double al = 1);
};
