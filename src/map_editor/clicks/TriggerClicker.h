#pragma once
#include "platform/display/DisplayObject.h"

// A field click of the triggers section over a rectangle of room pixels. It turns the trigger outlines on,
// then by the tool: "add" makes a trigger of the rectangle (a drawn one only: both sides above 0; its
// corner rounded and its sides cut to whole pixels, at least 1, as the map file keeps them), "set"
// selects the first trigger
// whose rectangle overlaps the click's with a positive area, "remove" takes out every such trigger. The
// outlines are drawn again.
class TriggerClicker {
 public:
  explicit TriggerClicker(const Rect2& room);
  // Whether two rectangles overlap with a positive area (an empty one overlaps nothing).
  static bool Intersect(const Rect2& a, const Rect2& b);
};
