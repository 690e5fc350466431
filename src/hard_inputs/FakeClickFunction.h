#pragma once
#include "platform/display/DisplayObject.h"

// One click of the virtual cursor: finds the control at the stage point (x, y), both cut to whole
// pixels, in the flat layer's content sub-layer and runs its Click. The search goes through children from
// the lowest index up, depth first, and ends at the first child whose stage bounds hold the point and
// that can be clicked; visibility and opacity are not looked at.
class FakeClickFunction {
 public:
  FakeClickFunction(double x, double y);
  // The same search under any root (tests, other layers).
  FakeClickFunction(DisplayContainer* root, double x, double y);
  DisplayObject* target = nullptr;  // what was clicked, or nullptr

 private:
  void Run(DisplayContainer* root, double x, double y);
  DisplayObject* Find(DisplayContainer* c, double x, double y);
};
