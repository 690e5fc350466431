#pragma once
#include "menu/elements/ButtonX.h"
#include "platform/display/DisplayObject.h"

// The cheat keypad: twelve 15 x 15 keys "1" to "9", "*", "0", "#", three to a row, each named "_" + its
// face and reporting that name by the button rule.
class NineNums : public DisplayContainer {
 public:
  explicit NineNums(ButtonX::Function callback);
  static constexpr const char* FACES[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};
};
