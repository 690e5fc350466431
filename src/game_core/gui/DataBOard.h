#pragma once
#include <memory>

#include "platform/display/DisplayObject.h"

class MainBar;
class HeadLine;

// The HUD board on the GPU layer at the GUI scale: the heroes' heads row and the main bar. It takes no
// touches; the round sets its opacity (0 while paused, lost or won, 1 while running).
class DataBOard : public Sprite {
 public:
  std::shared_ptr<HeadLine> headline;
  std::shared_ptr<MainBar> mainBar;
  DataBOard();
  // The heads row and the main bar anew.
  void ShakeAll();
};
