/*
 * Gives display nodes their geometry and their events. LocalMatrix turns the placement fields into
 * a matrix, and chaining those up the parents gives the world matrix used for bounds and point
 * conversion. Listeners sit in one list per object; Dispatch walks from the target up to the root
 * and lets Emit call them at each step. On, Off, OffAll and the destructor keep the frame registry
 * in step with who listens for ENTER_FRAME.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/display/FrameRegistry.h"
#include "platform/display/Stage.h"

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() { FrameRegistry::Remove(this); }

Stage* DisplayObject::GetStage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return const_cast<DisplayObject*>(o)->AsStage();
}

void DisplayObject::RemoveFromParent() {
  if (parent_) parent_->RemoveChild(this);
}

Matrix2 DisplayObject::LocalMatrix() const {
  Matrix2 m;
  if (rotation == 0) {
    m.a = scale_x;
    m.d = scale_y;
  } else {
    double cs = std::cos(rotation), sn = std::sin(rotation);
    m.a = scale_x * cs;
    m.b = scale_x * sn;
    m.c = -scale_y * sn;
    m.d = scale_y * cs;
  }
  // Puts the pivot, not the origin, at x and y. Unrotated with scale 2, pivot 10 and x 100, tx is
  // 80, and the local point 10 lands on 2 * 10 + 80 = 100.
  m.tx = x - (pivot_x * m.a + pivot_y * m.c);
  m.ty = y - (pivot_x * m.b + pivot_y * m.d);
  return m;
}

namespace {
Matrix2 WorldMatrix(const DisplayObject* o) {
  Matrix2 m;
  // The object's own matrix is applied first and the root's last; the reverse order would move
  // points by the wrong scale and rotation.
  for (; o; o = o->Parent()) m = m.Then(o->LocalMatrix());
  return m;
}

Rect2 BoundsUnder(const Rect2& r, const Matrix2& m) {
  Point2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x, r.y + r.height}),
                 m.Apply({r.x + r.width, r.y + r.height})};
  double x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

Matrix2 DisplayObject::TransformTo(const DisplayObject* space) const {
  Matrix2 m = WorldMatrix(this);
  // Goes up to the root and back down into space, which only makes sense when both objects share a
  // root. Null leaves the result in the coordinates above the root.
  if (space) m = m.Then(WorldMatrix(space).Inverted());
  return m;
}

Rect2 DisplayObject::LocalBounds() const { return {0, 0, 0, 0}; }

Rect2 DisplayObject::GetBounds(const DisplayObject* space) const {
  return BoundsUnder(LocalBounds(), TransformTo(space));
}

double DisplayObject::Width() const { return BoundsUnder(LocalBounds(), LocalMatrix()).width; }
double DisplayObject::Height() const { return BoundsUnder(LocalBounds(), LocalMatrix()).height; }

void DisplayObject::SetWidth(double w) {
  double cur = Width();
  if (cur != 0) {
    // Scaling by the ratio keeps a mirrored object mirrored. An unrotated object 50 wide at scale
    // 0.5, set to 200, ends at scale 2.
    scale_x *= w / cur;
  } else {
    double lw = LocalBounds().width;
    // A width of 0 may come from a scale of 0, which no ratio can undo, so the scale is worked out
    // from the unscaled width. An object without any extent stays as it is.
    if (lw != 0) scale_x = w / lw;
  }
}

void DisplayObject::SetHeight(double h) {
  double cur = Height();
  if (cur != 0) {
    scale_y *= h / cur;
  } else {
    double lh = LocalBounds().height;
    if (lh != 0) scale_y = h / lh;
  }
}

Point2 DisplayObject::GlobalToLocal(Point2 p) const { return WorldMatrix(this).Inverted().Apply(p); }
Point2 DisplayObject::LocalToGlobal(Point2 p) const { return WorldMatrix(this).Apply(p); }

DisplayObject* DisplayObject::HitTest(Point2 local) { return nullptr; }

int DisplayObject::On(EventType type, EventHandler handler) {
  // Ids are not reused, so Emit cannot take a newly added listener for one that was removed.
  int id = next_listener_++;
  listeners_.push_back({id, type, std::move(handler)});
  if (type == EventType::ENTER_FRAME) FrameRegistry::Add(this);
  return id;
}

void DisplayObject::Off(int id) {
  for (size_t i = 0; i < listeners_.size(); ++i) {
    if (listeners_[i].id == id) {
      listeners_.erase(listeners_.begin() + long(i));
      break;
    }
  }
  // Another ENTER_FRAME listener may remain, so the object leaves the registry only when none is
  // left.
  if (!HasListener(EventType::ENTER_FRAME)) FrameRegistry::Remove(this);
}

void DisplayObject::OffAll(EventType type) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.type == type; }),
                   listeners_.end());
  if (type == EventType::ENTER_FRAME) FrameRegistry::Remove(this);
}

void DisplayObject::OffAll() {
  listeners_.clear();
  FrameRegistry::Remove(this);
}

bool DisplayObject::HasListener(EventType type) const {
  for (auto& l : listeners_)
    if (l.type == type) return true;
  return false;
}

void DisplayObject::Emit(DisplayEvent& e) {
  e.current_target = this;
  OnOwnEvent(e);
  if (listeners_.empty()) return;
  // Fixing the ids up front means that a listener added during the calls waits for the next event,
  // and one removed meanwhile is no longer found and is skipped.
  std::vector<int> ids;
  for (auto& l : listeners_)
    if (l.type == e.type) ids.push_back(l.id);
  if (ids.empty()) return;
  // Keep this object alive while its own listeners run (one of them may remove it from its parent).
  std::shared_ptr<DisplayObject> keep = weak_from_this().lock();
  e.current_target = this;
  if (e.type != EventType::ADDED_TO_STAGE && e.type != EventType::REMOVED_FROM_STAGE && e.type != EventType::ENTER_FRAME) {
    Point2 lp = GlobalToLocal({e.stage_x, e.stage_y});
    e.local_x = lp.x;
    e.local_y = lp.y;
  }
  for (int id : ids) {
    EventHandler fn;
    for (auto& l : listeners_)
      if (l.id == id) {
        // Copied out because a listener may remove itself or add others, which would destroy or
        // move the stored function while it runs.
        fn = l.fn;
        break;
      }
    if (fn) fn(e);
  }
}

void DisplayObject::Dispatch(DisplayEvent& e) {
  if (!e.target) e.target = this;
  // The path is fixed before any listener runs, as listeners may change the tree.
  std::vector<std::shared_ptr<DisplayObject>> keep;
  std::vector<DisplayObject*> path;
  for (DisplayObject* o = this; o; o = o->parent_) {
    path.push_back(o);
    if (auto s = o->weak_from_this().lock()) keep.push_back(std::move(s));
  }
  for (DisplayObject* o : path) {
    // Checked between objects only: once an object's turn has begun, its remaining listeners still
    // hear a stopped event.
    if (e.stopped) break;
    o->Emit(e);
  }
}
