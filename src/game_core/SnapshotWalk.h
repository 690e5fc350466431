#pragma once
#include <algorithm>
#include <memory>
#include <vector>

// Walks a list of map objects that the walk itself may change (a script kills, adds or switches rooms):
// the objects are those of the list when the walk starts, each visited at most once, and one that has
// left the list (the list got by `live` at that moment) before its turn is skipped. Objects added
// during the walk wait for the next walk. Nothing visited can be freed under the walk: the snapshot
// holds them. `live` returns the list as it is now, or null (no round, no room): the walk then ends.
//
//   SnapshotWalk<Unit>([] { return RoomUnits(); }, [](const UnitPtr& u) { ... }, /*backwards=*/true);
template <class T, class Live, class Fn>
void SnapshotWalk(Live live, Fn fn, bool backwards = false) {
  const std::vector<std::shared_ptr<T>>* now = live();
  if (!now) return;
  std::vector<std::shared_ptr<T>> snap = *now;
  size_t n = snap.size();
  for (size_t k = 0; k < n; ++k) {
    size_t i = backwards ? n - 1 - k : k;
    const std::shared_ptr<T>& o = snap[i];
    now = live();
    if (!now) return;
    // Cheap test first: while nothing changed the object stands at its own index.
    bool there = (i < now->size() && (*now)[i] == o) || std::find(now->begin(), now->end(), o) != now->end();
    if (o && there) fn(o);
  }
}
