/*
 * A button that shows one of its state objects as its single child and takes hits through a
 * separate area. Pointer events update over_ and pressed_, from which OnOwnEvent picks the state
 * for Show.
 */
#include "platform/display/SimpleButton.h"

SimpleButton::SimpleButton(DisplayObjectPtr up, DisplayObjectPtr over, DisplayObjectPtr down, DisplayObjectPtr hit) {
  SetStates(std::move(up), std::move(over), std::move(down), std::move(hit));
}

void SimpleButton::SetStates(DisplayObjectPtr up, DisplayObjectPtr over, DisplayObjectPtr down, DisplayObjectPtr hit) {
  up_state = std::move(up);
  over_state = std::move(over);
  down_state = std::move(down);
  hit_area = std::move(hit);
  // Applies the current state again, so a replaced object appears at once.
  Show(state_);
}

void SimpleButton::Show(State s) {
  state_ = s;
  // A missing down object falls back to over, then up.
  DisplayObjectPtr want = s == State::DOWN ? (down_state ? down_state : (over_state ? over_state : up_state))
                          : s == State::OVER ? (over_state ? over_state : up_state)
                                             : up_state;
  // Avoids detaching and re-adding a child that is already showing.
  if (NumChildren() == 1 && GetChildAt(0) == want) return;
  RemoveChildren();
  if (want) AddChild(want);
}

void SimpleButton::SetEnabled(bool on) {
  enabled_ = on;
  if (!on) {
    over_ = pressed_ = false;
    Show(State::UP);
  }
}

DisplayObject* SimpleButton::HitTest(Point2 local) {
  if (!visible || !touchable || !enabled_) return nullptr;
  DisplayObject* area = hit_area ? hit_area.get() : up_state.get();
  if (!area) return nullptr;
  Matrix2 m = area->LocalMatrix();
  // The point is taken into the area's own coordinates. Returning the button rather than the inner
  // object makes it the target OnOwnEvent checks for.
  return area->HitTest(m.Inverted().Apply(local)) ? this : nullptr;
}

void SimpleButton::OnOwnEvent(DisplayEvent& e) {
  if (!enabled_ || e.target != this) {
    // Removal resets the button even while disabled, so it does not come back looking pressed.
    if (e.type == EventType::REMOVED_FROM_STAGE) over_ = pressed_ = false, Show(State::UP);
    return;
  }
  switch (e.type) {
    case EventType::MOUSE_OVER: over_ = true; break;
    case EventType::MOUSE_OUT: over_ = false; break;
    case EventType::MOUSE_DOWN: pressed_ = true; break;
    case EventType::MOUSE_UP:
    case EventType::RELEASE_OUTSIDE: pressed_ = false; break;
    case EventType::REMOVED_FROM_STAGE: over_ = pressed_ = false; break;
    default: return;
  }
  // Dragging off while pressed shows up, but pressed_ stays set, so returning before release shows
  // down again.
  Show(over_ ? (pressed_ ? State::DOWN : State::OVER) : State::UP);
}
