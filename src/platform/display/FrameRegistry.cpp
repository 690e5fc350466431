/*
 * Keeps the objects that want frame events in two parts: `index` says who is registered now,
 * `order` keeps the sequence. Remove only touches `index`; Compact later drops the stale pointers
 * from `order`.
 */
#include "platform/display/FrameRegistry.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "platform/display/DisplayObject.h"

namespace {
struct Reg {
  std::vector<DisplayObject*> order;
  std::unordered_map<const DisplayObject*, size_t> index;  // serial number of the registration
  size_t serial = 0;
  bool dirty = false;  // `order` holds removed entries
};
Reg& Frames() {
  static Reg& r = *new Reg;  // never destroyed: objects may die after static destruction began
  return r;
}
void Compact() {
  Reg& r = Frames();
  if (!r.dirty) return;
  r.order.erase(std::remove_if(r.order.begin(), r.order.end(), [&](DisplayObject* o) { return !r.index.count(o); }),
                r.order.end());
  r.dirty = false;
}
}  // namespace

void FrameRegistry::Add(DisplayObject* o) {
  Reg& r = Frames();
  if (r.index.count(o)) return;
  // Stale entries go first: an object removed and added again would otherwise stand in `order`
  // twice.
  Compact();
  r.index[o] = ++r.serial;
  r.order.push_back(o);
}

void FrameRegistry::Remove(DisplayObject* o) {
  Reg& r = Frames();
  if (r.index.erase(o)) r.dirty = true;
}

bool FrameRegistry::Contains(const DisplayObject* o) { return Frames().index.count(o) != 0; }

size_t FrameRegistry::Count() { return Frames().index.size(); }

void FrameRegistry::EnterFrame() {
  Compact();
  Reg& r = Frames();
  std::vector<std::pair<DisplayObject*, size_t>> snap;
  snap.reserve(r.order.size());
  for (DisplayObject* o : r.order) snap.push_back({o, r.index[o]});
  for (auto& [o, serial] : snap) {
    // Looked up before `o` is dereferenced, because an earlier listener may have destroyed it.
    auto it = r.index.find(o);
    if (it == r.index.end() || it->second != serial) continue;  // gone (or a newcomer at the same address)
    // Keeps a shared object alive even if its own listener drops the last other reference.
    std::shared_ptr<DisplayObject> keep = o->weak_from_this().lock();
    if (!o->OnStage()) continue;
    DisplayEvent e{EventType::ENTER_FRAME};
    e.target = o;
    o->Emit(e);
  }
}
