/*
 * Turns pointer, button, wheel and touch input into display events for the object found by hit
 * testing, and keeps the hover, press, drag and focus state between calls. Remembered objects are
 * held as weak handles, with raw pointers beside them for comparison, because a listener may
 * destroy objects while an event runs. Methods that dispatch therefore lock a shared handle to
 * their target first. Moves, presses and releases bring the hover state up to date before their
 * own event goes out. Window settings are stored here and passed on when a host is set.
 */
#include "platform/display/Stage.h"

#include <algorithm>

namespace {
Stage* g_current = nullptr;

// A raw pointer that is still alive only if its weak handle is (objects the stage does not own, such as
// the stage itself, have none; those are checked by being on the stage).
DisplayObject* Alive(const std::weak_ptr<DisplayObject>& w, DisplayObject* raw, Stage* stage) {
  if (!raw) return nullptr;
  if (auto s = w.lock()) return s.get();
  // An expired handle leaves only the address, which is compared with the stage and not
  // dereferenced.
  return raw == stage ? raw : nullptr;
}
}  // namespace

Stage* Stage::Current() { return g_current; }
void Stage::SetCurrent(Stage* s) { g_current = s; }

Stage::Stage() { name = "stage"; }

Stage::~Stage() {
  // A stage that is no longer the current one must not clear its successor's registration.
  if (g_current == this) g_current = nullptr;
}

void Stage::SetSize(int w, int h) {
  // Negative sizes become 0, so SetSize(-5, 300) stores and applies 0 by 300.
  width_ = std::max(0, w);
  height_ = std::max(0, h);
  if (host_) host_->ApplySize(width_, height_);
}

void Stage::SetFullScreen(bool on) {
  fullscreen_ = on;
  if (host_) host_->ApplyFullScreen(on);
}

void Stage::SetFrameRate(double fps) {
  // A rate outside the range, or NaN, leaves the previous rate in place.
  if (fps > 0 && fps <= 1000) frame_rate_ = fps;
}

// Drops the top byte: 0xFF102030 is stored as 0x102030.
void Stage::SetColor(uint32_t rgb) { color_ = rgb & 0xFFFFFF; }

int Stage::OnResize(std::function<void()> fn) {
  int id = next_resize_++;
  resize_.push_back({id, std::move(fn)});
  return id;
}

void Stage::OffResize(int id) {
  resize_.erase(std::remove_if(resize_.begin(), resize_.end(), [&](auto& p) { return p.first == id; }), resize_.end());
}

void Stage::FireResize() {
  if (resize_muted_) return;
  // Listeners may add or remove entries while they run, so the loop walks a copy.
  auto copy = resize_;
  for (auto& entry : copy) {
    int id = entry.first;
    auto& fn = entry.second;
    // Skips a listener that an earlier one removed in this same round; one added during the round
    // waits for the next.
    bool still = std::any_of(resize_.begin(), resize_.end(), [&](auto& p) { return p.first == id; });
    if (still && fn) fn();
  }
}

void Stage::ShowSystemCursor(bool show) {
  cursor_shown_ = show;
  if (host_) host_->ApplyCursor(show);
}

DisplayObject* Stage::ObjectAt(double px, double py) {
  // The fallback to the stage means callers can use the result without a null check.
  DisplayObject* hit = HitTest({px, py});
  return hit ? hit : this;
}

void Stage::SetOver(DisplayObject* target) {
  // Chains from the object up to the stage.
  std::vector<DisplayObject*> old_chain;
  for (auto& w : over_chain_)
    if (auto s = w.lock()) old_chain.push_back(s.get());
  // When the innermost object has died, the front of the chain is one of its parents. The whole
  // chain is dropped then, so no MOUSE_OUT is sent, and parents still under the pointer count as
  // newly entered.
  if (over_raw_ && !old_chain.empty() && old_chain.front() != over_raw_) old_chain.clear();  // the object died
  std::vector<DisplayObject*> new_chain;
  // Holds both chains alive until the method returns, since the raw pointers in the vectors are
  // used between listener calls.
  std::vector<std::shared_ptr<DisplayObject>> keep;
  for (DisplayObject* o = target; o; o = o->Parent()) {
    new_chain.push_back(o);
    if (auto s = o->weak_from_this().lock()) keep.push_back(s);
  }
  // The same innermost object means nothing is sent, and the stored chain and hand cursor stay as
  // they are.
  if (!old_chain.empty() && !new_chain.empty() && old_chain.front() == new_chain.front()) return;
  for (DisplayObject* o : old_chain)
    if (auto s = o->weak_from_this().lock()) keep.push_back(s);
  // The new state is stored before any event goes out, so a listener that triggers another hover
  // check compares against the new chain.
  over_chain_.clear();
  for (DisplayObject* o : new_chain) over_chain_.push_back(o->weak_from_this());
  over_raw_ = target;
  bool hand = false;
  for (DisplayObject* o : new_chain) hand = hand || o->hand_cursor;
  if (hand != hand_) {
    hand_ = hand;
    if (host_) host_->ApplyHandCursor(hand);
  }
  DisplayObject* old_target = old_chain.empty() ? nullptr : old_chain.front();
  auto in = [](const std::vector<DisplayObject*>& v, DisplayObject* o) { return std::find(v.begin(), v.end(), o) != v.end(); };
  // Out of what the pointer left (innermost first), then over what it entered (outermost first).
  for (DisplayObject* o : old_chain) {
    // Objects in both chains hear nothing: moving from A to its sibling B sends out to A and over
    // to B, but neither to their shared parent. The stage itself is skipped as well.
    if (in(new_chain, o) || o == this) continue;
    DisplayEvent e{EventType::MOUSE_OUT};
    e.target = old_target;
    e.stage_x = MouseX();
    e.stage_y = MouseY();
    o->Emit(e);
  }
  for (auto it = new_chain.rbegin(); it != new_chain.rend(); ++it) {
    DisplayObject* o = *it;
    if (in(old_chain, o) || o == this) continue;
    DisplayEvent e{EventType::MOUSE_OVER};
    e.target = target;
    e.stage_x = MouseX();
    e.stage_y = MouseY();
    o->Emit(e);
  }
}

void Stage::StartDrag(DisplayObject* obj, bool lock_center, const Rect2* bounds) {
  if (!obj) return;
  drag_ = obj->weak_from_this();
  drag_raw_ = obj;
  drag_bounded_ = bounds != nullptr;
  // Copied, so the caller's rectangle need not outlive this call.
  if (bounds) drag_bounds_ = *bounds;
  drag_dx_ = drag_dy_ = 0;
  if (!lock_center) {
    Point2 p = obj->Parent() ? obj->Parent()->GlobalToLocal({MouseX(), MouseY()}) : Point2{MouseX(), MouseY()};
    // With the object at x 80 and the pointer at 100 in the parent's space the offset is -20, so a
    // pointer at 150 later puts the object at 130.
    drag_dx_ = obj->x - p.x;
    drag_dy_ = obj->y - p.y;
  }
  // Applies the centring and the bounds at once instead of at the next pointer move.
  DragTo(MouseX(), MouseY());
}

void Stage::StopDrag() {
  drag_.reset();
  drag_raw_ = nullptr;
}

DisplayObject* Stage::Dragged() const { return drag_.lock().get(); }

void Stage::DragTo(double px, double py) {
  auto obj = drag_.lock();
  if (!obj) return;
  // Converted anew on each move, so the drag stays right when the parent itself moves or is
  // scaled.
  Point2 p = obj->Parent() ? obj->Parent()->GlobalToLocal({px, py}) : Point2{px, py};
  double nx = p.x + drag_dx_, ny = p.y + drag_dy_;
  if (drag_bounded_) {
    Rect2 b = drag_bounds_;
    // std::clamp needs its low limit first, so a negative width is turned round: x 100 with width
    // -50 allows 50 to 100.
    nx = std::clamp(nx, std::min(b.x, b.x + b.width), std::max(b.x, b.x + b.width));
    ny = std::clamp(ny, std::min(b.y, b.y + b.height), std::max(b.y, b.y + b.height));
  }
  obj->x = nx;
  obj->y = ny;
}

void Stage::PointerMove(double px, double py) {
  SetMouse(px, py);
  pointer_known_ = true;
  // The drag comes before the hit test, so that the test sees the dragged object in its new place.
  DragTo(px, py);
  DisplayObject* t = ObjectAt(px, py);
  // Hover listeners run before the dispatch below and could otherwise free the target.
  auto keep = t->weak_from_this().lock();
  SetOver(t);
  DisplayEvent e{EventType::MOUSE_MOVE};
  e.target = t;
  e.stage_x = px;
  e.stage_y = py;
  t->Dispatch(e);
  if (mouse_touches_) {
    if (mouse_pressed_) {
      Touch(0, TouchPhase::MOVE, px, py);
    } else {
      DisplayEvent h{EventType::TOUCH_HOVER};
      h.target = t;
      h.stage_x = px;
      h.stage_y = py;
      t->Dispatch(h);
    }
  }
}

void Stage::PointerDown(double px, double py) {
  SetMouse(px, py);
  pointer_known_ = true;
  DisplayObject* t = ObjectAt(px, py);
  auto keep = t->weak_from_this().lock();
  SetOver(t);
  down_ = t->weak_from_this();
  down_raw_ = t;
  // Focus moves before MOUSE_DOWN is sent, so its listeners already see the new focus.
  FocusFor(t);
  DisplayEvent e{EventType::MOUSE_DOWN};
  e.target = t;
  e.stage_x = px;
  e.stage_y = py;
  t->Dispatch(e);
  mouse_pressed_ = true;
  if (mouse_touches_) Touch(0, TouchPhase::BEGIN, px, py);
}

void Stage::PointerUp(double px, double py) {
  SetMouse(px, py);
  DisplayObject* t = ObjectAt(px, py);
  auto keep = t->weak_from_this().lock();
  SetOver(t);
  // The pressed object is taken and its record cleared before listeners run, so one press cannot
  // produce a second click from a nested release.
  DisplayObject* down = Alive(down_, down_raw_, this);
  auto keep_down = down ? down->weak_from_this().lock() : nullptr;
  down_.reset();
  down_raw_ = nullptr;
  DisplayEvent e{EventType::MOUSE_UP};
  e.target = t;
  e.stage_x = px;
  e.stage_y = py;
  t->Dispatch(e);
  // A release without a press before it ends no touch.
  if (mouse_touches_ && mouse_pressed_) Touch(0, TouchPhase::END, px, py);
  mouse_pressed_ = false;
  // Only the very same object counts: a press on a parent and a release on its child is no click.
  if (down && down == t) {
    DisplayEvent c{EventType::CLICK};
    c.target = t;
    c.stage_x = px;
    c.stage_y = py;
    t->Dispatch(c);
  } else if (down && down->OnStage()) {
    DisplayEvent r{EventType::RELEASE_OUTSIDE};
    r.target = down;
    r.stage_x = px;
    r.stage_y = py;
    down->Emit(r);
  }
}

void Stage::ButtonDown(MouseButton button, double px, double py) {
  if (button == MouseButton::LEFT) return PointerDown(px, py);
  SetMouse(px, py);
  pointer_known_ = true;
  DisplayObject* t = ObjectAt(px, py);
  // Slot 0 belongs to the middle button and slot 1 to the right one, here and in ButtonUp.
  const int i = button == MouseButton::MIDDLE ? 0 : 1;
  other_down_[i] = t->weak_from_this();
  other_down_raw_[i] = t;
}

void Stage::ButtonUp(MouseButton button, double px, double py) {
  if (button == MouseButton::LEFT) return PointerUp(px, py);
  SetMouse(px, py);
  const int i = button == MouseButton::MIDDLE ? 0 : 1;
  DisplayObject* down = Alive(other_down_[i], other_down_raw_[i], this);
  other_down_[i].reset();
  other_down_raw_[i] = nullptr;
  DisplayObject* t = ObjectAt(px, py);
  if (!down || down != t) return;
  auto keep = t->weak_from_this().lock();
  DisplayEvent c{button == MouseButton::MIDDLE ? EventType::MIDDLE_CLICK : EventType::RIGHT_CLICK};
  c.target = t;
  c.stage_x = px;
  c.stage_y = py;
  t->Dispatch(c);
}

void Stage::Wheel(int delta) {
  // Wheel input brings no position, so the last known one is used.
  DisplayObject* t = ObjectAt(MouseX(), MouseY());
  auto keep = t->weak_from_this().lock();
  DisplayEvent e{EventType::MOUSE_WHEEL};
  e.target = t;
  e.stage_x = MouseX();
  e.stage_y = MouseY();
  e.wheel_delta = delta;
  t->Dispatch(e);
}

void Stage::Touch(int id, TouchPhase phase, double px, double py) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const TouchState& s) { return s.id == id; });
  DisplayObject* t = nullptr;
  // A move or end with an unknown id is treated as if the touch had started here. A repeated BEGIN
  // replaces the old target.
  if (phase == TouchPhase::BEGIN || it == touches_.end()) {
    t = ObjectAt(px, py);
    if (it == touches_.end()) {
      touches_.push_back({id, t->weak_from_this(), t});
      // push_back may reallocate the vector, so the iterator is taken again.
      it = touches_.end() - 1;
    } else {
      *it = {id, t->weak_from_this(), t};
    }
  } else {
    t = Alive(it->target, it->raw, this);
    // Only this event is redirected. The entry keeps its first target, which receives events again
    // if it returns to the stage.
    if (!t || !t->OnStage()) t = ObjectAt(px, py);
  }
  auto keep = t->weak_from_this().lock();
  if (phase == TouchPhase::BEGIN) FocusFor(t);
  // Erased before the dispatch, since a listener that calls Touch could invalidate the iterator.
  if (phase == TouchPhase::END) touches_.erase(it);
  DisplayEvent e{phase == TouchPhase::BEGIN ? EventType::TOUCH_BEGIN
                                            : (phase == TouchPhase::MOVE ? EventType::TOUCH_MOVE : EventType::TOUCH_END)};
  e.target = t;
  e.stage_x = px;
  e.stage_y = py;
  e.touch_id = id;
  t->Dispatch(e);
}

DisplayObject* Stage::Focus() const {
  auto f = focus_.lock();
  // The stored focus is not cleared when the object leaves the stage, so it is reported again if
  // the object comes back before the focus is changed.
  return f && f.get() == focus_raw_ && f->GetStage() == this ? focus_raw_ : nullptr;
}

void Stage::SetFocus(DisplayObject* object) {
  // An object outside this stage counts as no object, which takes the focus away.
  if (object && object->GetStage() != this) object = nullptr;
  DisplayObject* old = Focus();
  if (old == object) return;
  auto keep_old = old ? old->weak_from_this().lock() : nullptr;
  auto keep_new = object ? object->weak_from_this().lock() : nullptr;
  // Stored before FOCUS_OUT is sent, so its listeners read the new focus and may change it.
  focus_ = keep_new;
  focus_raw_ = object;
  if (old) {
    DisplayEvent e{EventType::FOCUS_OUT};
    e.target = e.current_target = old;
    old->Emit(e);
  }
  // A FOCUS_OUT listener may have moved the focus on; then that choice stands.
  if (object && Focus() == object) {
    DisplayEvent e{EventType::FOCUS_IN};
    e.target = e.current_target = object;
    object->Emit(e);
  }
}

void Stage::FocusFor(DisplayObject* hit) {
  DisplayObject* f = hit;
  while (f && !f->focusable) f = f->Parent();
  SetFocus(f);
}

void Stage::RefreshOver() {
  // Until the first move or press the position is just the default 0, 0, which would hover
  // whatever lies in that corner.
  if (!pointer_known_) return;
  SetOver(ObjectAt(MouseX(), MouseY()));
}
