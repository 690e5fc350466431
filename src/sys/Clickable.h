#pragma once
#include "platform/display/DisplayObject.h"

// A control that a click can run directly: what a pointer click on it does, and what the virtual cursor
// calls on the control that lies under it. The event is not read by the kit's own controls.
class Clickable {
 public:
  virtual ~Clickable() = default;
  virtual void Click(DisplayEvent& e) = 0;
};
