#pragma once
#include <memory>

#include "platform/display/DisplayObject.h"

class MainBar;
class HeadLine;

// The HUD board: the heroes' head line and the main bar. The round sets its alpha (0 hidden, 1 shown).
class DataBOard : public Sprite {
 public:
  std::shared_ptr<MainBar> mainBar;
  std::shared_ptr<HeadLine> headline;
  DataBOard();
  // Refreshes the whole board.
  void ShakeAll();
};
