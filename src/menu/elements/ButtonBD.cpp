/*
 * Makes a button out of ready display objects: the constructor fixes the size, centres faces of
 * another size in a clear box, and listens for clicks until the button leaves the stage. Stage
 * clicks and calls of Click() meet in one guarded handler. HitTest still reports a disabled button
 * as hit, though its function will not run.
 */
#include "menu/elements/ButtonBD.h"

#include <cmath>

#include "menu/elements/FilledRect.h"

ButtonBD::ButtonBD(const std::string& nm, Function fn, const DisplayObjectPtr& up, int bw, int bh,
                   const DisplayObjectPtr& over, const DisplayObjectPtr& down) {
  name = nm;
  function = std::move(fn);
  // A size of 0 takes the up face's, with the fraction cut off: a face 20.7 wide gives 20, and
  // then gets boxed because it differs from w.
  w = bw != 0 ? bw : (up ? int(std::trunc(up->Width())) : 0);
  h = bh != 0 ? bh : (up ? int(std::trunc(up->Height())) : 0);
  // A state given as the up face itself shares the up state, so one object never needs two parents.
  DisplayObjectPtr up_s = Boxed(up);
  DisplayObjectPtr over_s = (!over || over == up) ? up_s : Boxed(over);
  DisplayObjectPtr down_s = (!down || down == up) ? up_s : (down == over ? over_s : Boxed(down));
  // The hit area is the full rectangle, so gaps in a face can be clicked as well.
  SetStates(up_s, over_s, down_s, std::make_shared<FilledRect>(w, h, 0, 1));
  click_id_ = On(EventType::CLICK, [this](DisplayEvent& e) {
    if (e.target == this) Click(e);
  });
  removed_id_ = On(EventType::REMOVED_FROM_STAGE, [this](DisplayEvent& e) {
    if (e.target != this) return;
    listening_ = false;
    Off(click_id_);
    Off(removed_id_);
  });
}

DisplayObjectPtr ButtonBD::Boxed(const DisplayObjectPtr& face) const {
  if (!face) return nullptr;
  if (face->Width() == w && face->Height() == h) return face;
  auto box = std::make_shared<DisplayContainer>();
  // The invisible rectangle gives the box the button's size even when the face is smaller.
  auto clear = std::make_shared<FilledRect>(w, h, 0, 0);
  box->AddChild(clear);
  face->x = w / 2.0 - face->Width() / 2;
  face->y = h / 2.0 - face->Height() / 2;
  box->AddChild(face);
  return box;
}

void ButtonBD::Click() {
  DisplayEvent e{EventType::CLICK};
  e.target = e.current_target = this;
  Click(e);
}

void ButtonBD::Click(DisplayEvent&) {
  if (!Enabled() || !listening_ || !function) return;
  // The function may take this button off the stage and release its last owner; the held pointer
  // and the copied function last until the call returns.
  auto keep = weak_from_this().lock();
  Function fn = function;
  fn(name);
}

DisplayObject* ButtonBD::HitTest(Point2 local) {
  if (Enabled()) return SimpleButton::HitTest(local);
  if (!visible || !touchable) return nullptr;
  DisplayObject* area = hit_area ? hit_area.get() : up_state.get();
  if (!area) return nullptr;
  // The inverse matrix takes the point from the button's space into the area's own.
  return area->HitTest(area->LocalMatrix().Inverted().Apply(local)) ? this : nullptr;
}
