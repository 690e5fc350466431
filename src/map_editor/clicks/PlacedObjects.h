#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"

// What the unit, light and trigger clicks share: the first object of a room's list that a test picks, and
// taking out every object a test picks, pass after pass until a pass takes out nothing.
namespace PlacedObjects {
template <class T>
std::shared_ptr<T> First(const std::vector<std::shared_ptr<T>>& list, const std::function<bool(const T&)>& in) {
  for (const auto& o : list)
    if (o && in(*o)) return o;
  return nullptr;
}

// Calls take for each object picked (take removes it from the list); false when none was.
template <class T>
bool RemoveAll(std::vector<std::shared_ptr<T>>& list, const std::function<bool(const T&)>& in,
               const std::function<void(const std::shared_ptr<T>&)>& take) {
  bool any = false;
  for (bool again = true; again;) {
    const size_t before = list.size();
    const std::vector<std::shared_ptr<T>> pass = list;
    for (const auto& o : pass)
      if (o && in(*o)) take(o);
    again = list.size() < before;
    any = any || again;
  }
  return any;
}

// The rectangle's centre, each coordinate rounded to a whole pixel (halves upward).
Point2 Centre(const Rect2& r);
}  // namespace PlacedObjects
