#pragma once
#include "platform/display/DisplayObject.h"

// A field click of the lights section over a rectangle of room pixels, by the tool: "set" selects the
// first light inside, "add" places a light of the controller's type and colour at the rectangle's centre
// rounded to whole pixels (halves upward), "remove" takes out every light inside; the light map is drawn
// again after a change.
class LightClick {
 public:
  explicit LightClick(const Rect2& room);
};
