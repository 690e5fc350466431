#pragma once
#include <string>
#include <vector>

#include "menu/elements/butts/ButtonEdF.h"
#include "platform/display/DisplayObject.h"

// The tool strip: "add", "set", "remove", the current tool (the editor record's `cursor`) dark and
// disabled. Making it resets the tool to "add".
class DefaultTools : public Sprite {
 public:
  DefaultTools(double y, ButtonEdF::Function on_click);
  void Shake();

  std::vector<std::string> tools;
  ButtonEdF::Function onc;
};
