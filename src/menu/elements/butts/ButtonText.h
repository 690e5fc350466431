#pragma once
#include "menu/elements/butts/ButtonEdF.h"

// An editor button with a text face (its editor picture or its phrase); the over colour is also the
// pressed colour. Named after `name`, or the text when that is empty.
class ButtonText : public ButtonEdF {
 public:
  ButtonText(const std::string& text, const std::string& name, Function onclick, int w = 16, int h = 16,
             uint32_t up_color = DEFAULT, uint32_t over_color = DEFAULT);
};
