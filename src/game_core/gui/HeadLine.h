#pragma once
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"

class HeadIcon;

// The row of the three heroes' head slots, centred at the top of the HUD.
class HeadLine : public Sprite {
 public:
  std::vector<std::shared_ptr<HeadIcon>> icons;
  HeadLine();
  // Makes the slots anew from the heroes as they are now and centres the row.
  void Shaker();
};
