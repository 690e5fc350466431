#pragma once
#include "menu/elements/butts/ButtonEdF.h"

// An editor button that is a swatch: its face a solid (w - 2) x (h - 2) picture of the colour, its up
// plate the colour itself.
class ButtonColor : public ButtonEdF {
 public:
  ButtonColor(const std::string& name, Function onclick, uint32_t color, int w, int h);
  uint32_t color;
};
