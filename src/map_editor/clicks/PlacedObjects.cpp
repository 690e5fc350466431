/*
 * Rounds by adding a half and taking the floor, so -2.5 becomes -2, where std::round would give
 * -3.
 */
#include "map_editor/clicks/PlacedObjects.h"

#include <cmath>

Point2 PlacedObjects::Centre(const Rect2& r) {
  return Point2{std::floor(r.x + r.width / 2 + 0.5), std::floor(r.y + r.height / 2 + 0.5)};
}
