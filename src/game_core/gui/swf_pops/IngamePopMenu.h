#pragma once
#include <memory>

#include "platform/display/DisplayObject.h"

// Base of the in-game pop-ups over the paused round: a new one takes the flat layer for itself. The
// frame, its buttons and the input object it installs come with the pop-up view.
class IngamePopMenu : public Sprite {
 public:
  IngamePopMenu();
  // Puts a pop-up onto the flat layer's content; false when there is no flat layer (nothing shows).
  static bool Show(const std::shared_ptr<IngamePopMenu>& pop);
  // Whether pop-ups can show at all (the system's flat layer stands).
  static bool CanShow();
};
