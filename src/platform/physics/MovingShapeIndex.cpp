/*
 * Answers box queries with a binary search and a sweep over cached left edges, then a separate
 * pass over the wide shapes, refreshing the cache first when shapes or bounds have changed.
 */
#include "platform/physics/MovingShapeIndex.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include <algorithm>

void MovingShapeIndex::Refresh(cpSpatialIndex* index) {
  if (changed_) {
    sorted_.clear();
    cpSpatialIndexEach(
        index,
        [](void* obj, void* data) {
          // The 0 is a placeholder; the loop below fills in the real edge before anything is
          // sorted.
          static_cast<std::vector<Entry>*>(data)->push_back({0, static_cast<cpShape*>(obj)});
        },
        &sorted_);
  }
  wide_.clear();
  widest_ = 0;
  for (Entry& e : sorted_) {
    const cpBB& bb = e.shape->bb;
    e.l = bb.l;
    // Wide shapes stay out of widest_, so that one long shape doesn't lengthen the sweep of every
    // query.
    if (bb.r - bb.l > kWide) wide_.push_back(e.shape);
    else widest_ = std::max(widest_, bb.r - bb.l);
  }
  if (changed_) {
    std::sort(sorted_.begin(), sorted_.end(), [](const Entry& a, const Entry& b) { return a.l < b.l; });
  } else {
    // Insertion sort: after a step the order is nearly that of the step before.
    for (size_t i = 1; i < sorted_.size(); ++i) {
      Entry e = sorted_[i];
      size_t j = i;
      for (; j > 0 && e.l < sorted_[j - 1].l; --j) sorted_[j] = sorted_[j - 1];
      sorted_[j] = e;
    }
  }
  changed_ = moved_ = false;
}

void MovingShapeIndex::Query(cpSpatialIndex* index, double l, double b, double r, double t,
                             void (*found)(cpShape*, void*), void* data) {
  if (changed_ || moved_) Refresh(index);
  auto touches = [&](const cpBB& bb) { return bb.l <= r && l <= bb.r && bb.b <= t && b <= bb.t; };
  // A narrow shape that reaches l starts at most widest_ to its left: with l = 100 and widest_ =
  // 40, one starting before 60 ends before 100.
  const double from = l - widest_;
  auto it = std::lower_bound(sorted_.begin(), sorted_.end(), from,
                             [](const Entry& e, double x) { return e.l < x; });
  for (; it != sorted_.end() && it->l <= r; ++it) {
    const cpBB& bb = it->shape->bb;
    if (bb.r - bb.l > kWide) continue;  // found through wide_
    if (touches(bb)) found(it->shape, data);
  }
  for (cpShape* s : wide_)
    if (touches(s->bb)) found(s, data);
}
