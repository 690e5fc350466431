#pragma once
#include "platform/display/DisplayObject.h"

class Unit;

// The area of the field seen this frame (field pixels): the bounds of the physics view sensor.
class LiveRect : public Rect2 {
 public:
  void ScopeSet(const Rect2& r);
  // Whether the view contains the position of the unit's body (its x, y while it has no body).
  bool Uinscope(const Unit& u) const;
  bool CountainVec(double px, double py) const { return Contains(px, py); }
  bool Intersects(const Rect2& r) const;
};
