#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace {
// The object and those of its descendants that listen for `type` when the event starts, parents before
// children, kept alive for the calls (a listener may take others off the stage, or free them).
void Collect(DisplayObject* o, EventType type, std::vector<std::shared_ptr<DisplayObject>>& out) {
  if (o->HasListener(type))
    if (auto s = o->weak_from_this().lock()) out.push_back(std::move(s));
  if (o->IsContainer())
    for (auto& c : static_cast<DisplayContainer*>(o)->Children()) Collect(c.get(), type, out);
}

void StageEvent(DisplayObject* root, EventType type) {
  std::vector<std::shared_ptr<DisplayObject>> listening;
  Collect(root, type, listening);
  for (const auto& o : listening) {
    // Both events are heard on the stage (removal is announced before it happens); an object that an
    // earlier listener took off the stage does not hear a stale one.
    if (!o->OnStage()) continue;
    DisplayEvent e{type};
    e.target = o.get();
    o->Emit(e);
  }
}
}  // namespace

DisplayContainer::~DisplayContainer() {
  for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObjectPtr DisplayContainer::AddChild(DisplayObjectPtr child) {
  int top = NumChildren() - (child && child->parent_ == this ? 1 : 0);
  return AddChildAt(std::move(child), top);
}

DisplayObjectPtr DisplayContainer::AddChildAt(DisplayObjectPtr child, int index) {
  if (!child || child.get() == this) return child;
  // A container cannot become its own descendant.
  for (DisplayContainer* p = this; p; p = p->parent_)
    if (p == child.get()) return child;
  if (child->parent_ == this) {
    SetChildIndex(child.get(), index);
    return child;
  }
  if (child->parent_) child->parent_->RemoveChild(child.get());
  if (child->parent_) return child;  // a removal listener put it somewhere else
  index = std::clamp(index, 0, NumChildren());
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  if (OnStage()) StageEvent(child.get(), EventType::ADDED_TO_STAGE);
  return child;
}

DisplayObjectPtr DisplayContainer::RemoveChild(DisplayObject* child) {
  int i = GetChildIndex(child);
  if (i < 0) return nullptr;
  return RemoveChildAt(i);
}

DisplayObjectPtr DisplayContainer::RemoveChildAt(int index) {
  if (index < 0 || index >= NumChildren()) return nullptr;
  DisplayObjectPtr child = children_[size_t(index)];
  if (OnStage()) {
    StageEvent(child.get(), EventType::REMOVED_FROM_STAGE);
    index = GetChildIndex(child.get());  // listeners may have moved it
    if (index < 0) return child;
  }
  children_.erase(children_.begin() + index);
  child->parent_ = nullptr;
  return child;
}

void DisplayContainer::RemoveChildren() {
  // Off the stage no listener hears a removal: the children go in one step, not one erase each.
  if (!OnStage()) {
    std::vector<DisplayObjectPtr> gone;
    gone.swap(children_);
    for (auto& c : gone) c->parent_ = nullptr;
    return;
  }
  while (!children_.empty()) RemoveChildAt(0);
}

DisplayObjectPtr DisplayContainer::GetChildAt(int index) const {
  if (index < 0 || index >= NumChildren()) return nullptr;
  return children_[size_t(index)];
}

DisplayObjectPtr DisplayContainer::GetChildByName(const std::string& nm) const {
  for (auto& c : children_)
    if (c->name == nm) return c;
  return nullptr;
}

int DisplayContainer::GetChildIndex(const DisplayObject* child) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return int(i);
  return -1;
}

void DisplayContainer::SetChildIndex(DisplayObject* child, int index) {
  int i = GetChildIndex(child);
  if (i < 0) return;
  DisplayObjectPtr keep = children_[size_t(i)];
  children_.erase(children_.begin() + i);
  index = std::clamp(index, 0, NumChildren());
  children_.insert(children_.begin() + index, keep);
}

Rect2 DisplayContainer::LocalBounds() const {
  bool any = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (auto& c : children_) {
    Rect2 lb = c->LocalBounds();
    if (!c->IsContainer() && lb.width == 0 && lb.height == 0) continue;
    if (c->IsContainer() && static_cast<DisplayContainer*>(c.get())->NumChildren() == 0) continue;
    Matrix2 m = c->LocalMatrix();
    Point2 p[4] = {m.Apply({lb.x, lb.y}), m.Apply({lb.x + lb.width, lb.y}), m.Apply({lb.x, lb.y + lb.height}),
                   m.Apply({lb.x + lb.width, lb.y + lb.height})};
    for (auto& q : p) {
      if (!any) {
        x0 = x1 = q.x;
        y0 = y1 = q.y;
        any = true;
      }
      x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

DisplayObject* DisplayContainer::HitTest(Point2 local) {
  if (!visible || !touchable) return nullptr;
  for (int i = NumChildren() - 1; i >= 0; --i) {
    DisplayObject* c = children_[size_t(i)].get();
    if (!c->visible || !c->touchable) continue;
    Matrix2 m = c->LocalMatrix();
    double det = m.a * m.d - m.b * m.c;
    if (det == 0 || !std::isfinite(det) || !std::isfinite(m.tx) || !std::isfinite(m.ty)) continue;
    if (DisplayObject* hit = c->HitTest(m.Inverted().Apply(local))) return hit;
  }
  return nullptr;
}
