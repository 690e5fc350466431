#pragma once
#include "platform/display/DisplayObject.h"

// The defeat pop-up; it cannot be closed.
class DeathScreen : public Sprite {
 public:
  DeathScreen();
};
