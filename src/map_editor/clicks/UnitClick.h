#pragma once
#include "platform/display/DisplayObject.h"

// A field click of the units section over a rectangle of room pixels, by the tool: "set" selects the
// first unit of the room's list whose position lies inside the rectangle, "add" places the chosen unit
// (the editor record's `unit`) at the rectangle's centre rounded to whole pixels (halves upward), "remove"
// takes out every unit inside. A position lies inside when it is at or right of the left edge and left of
// the right one, at or below the top and above the bottom, so a click without drag selects and removes
// nothing.
class UnitClick {
 public:
  explicit UnitClick(const Rect2& room);
};
