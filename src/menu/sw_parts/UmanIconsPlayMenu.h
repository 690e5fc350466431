#pragma once
#include "menu/elements/ButtonX.h"
#include "platform/display/DisplayObject.h"

// The play page's row of the three heroes; a click hands the icon's name (index and "_x") on.
class UmanIconsPlayMenu : public DisplayContainer {
 public:
  explicit UmanIconsPlayMenu(ButtonX::Function callback);
};
