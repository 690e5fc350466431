#pragma once
#include "platform/display/DisplayObject.h"

// The victory pop-up; it cannot be closed. It fades the field out and then marks the round done.
class WinScreen : public Sprite {
 public:
  int coins = 0;  // the round's coins when it was made (before they join the total)
  int total = 0;  // the coin total then
  WinScreen();
  // One frame of the fade (the pop-up's frame event runs it while it is on the stage).
  void Fade();

 private:
  double own_alpha_ = 1;  // stands in for the field's opacity in a round without a view
};
