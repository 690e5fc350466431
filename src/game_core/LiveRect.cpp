/*
 * Answers which units and rectangles lie in the visible part of the field.
 */
#include "game_core/LiveRect.h"

#include "amap/Unit.h"
#include "platform/physics/PhysBody.h"

void LiveRect::ScopeSet(const Rect2& r) {
  x = r.x;
  y = r.y;
  width = r.width;
  height = r.height;
}

bool LiveRect::Uinscope(const Unit& u) const {
  if (u.f_body) {
    PhysVec p = u.f_body->Position();
    return Contains(p.x, p.y);
  }
  return Contains(u.x, u.y);
}

bool LiveRect::Intersects(const Rect2& r) const {
  // Strict comparisons: rectangles that only share an edge do not intersect.
  return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
}
