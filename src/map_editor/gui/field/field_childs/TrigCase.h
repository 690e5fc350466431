#pragma once
#include <cstdint>

#include "platform/display/DisplayObject.h"

class Trigger;

// The outline of a trigger's rectangle, in room pixels: 2 wide and white for the selected trigger, else 1
// wide in a colour drawn afresh at every redraw, so neighbouring triggers tell apart.
class TrigCase : public Shape {
 public:
  TrigCase(const Trigger& trigger, bool selected);
  uint32_t colour = 0xFFFFFF;
  double thickness = 1;
};
