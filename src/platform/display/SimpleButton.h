#pragma once
#include "platform/display/DisplayObject.h"

// A four-state button of the flat layer: it shows its up, over or down state as the pointer moves over it
// and presses it, and is hit where its hit area (else its up state) has content. It is the target of its
// own pointer events (its states are not). A disabled button shows its up state and is not hit.
class SimpleButton : public DisplayContainer {
 public:
  enum class State { UP, OVER, DOWN };
  SimpleButton(DisplayObjectPtr up = nullptr, DisplayObjectPtr over = nullptr, DisplayObjectPtr down = nullptr,
               DisplayObjectPtr hit = nullptr);

  DisplayObjectPtr up_state, over_state, down_state, hit_area;
  void SetStates(DisplayObjectPtr up, DisplayObjectPtr over, DisplayObjectPtr down, DisplayObjectPtr hit);
  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }
  State CurrentState() const { return state_; }

  DisplayObject* HitTest(Point2 local) override;
  void OnOwnEvent(DisplayEvent& e) override;

 private:
  void Show(State s);
  bool enabled_ = true;
  bool over_ = false, pressed_ = false;
  State state_ = State::UP;
};
