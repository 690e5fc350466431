#pragma once
#include "menu/elements/ButtonX.h"

// A ButtonX whose face is the icon "gui/icons/" + name + ".png" of the application folder, read from the
// file each time (not through the picture cache). A name without an icon gets the no-face picture.
class IconButton : public ButtonX {
 public:
  IconButton(const std::string& name, Function fn, uint32_t up = UP, uint32_t over = OVER, int w = 0, int h = 0);
  static DisplayObjectPtr Icon(const std::string& name);
};
