#pragma once
#include <string>

#include "platform/display/DisplayObject.h"

// The legend of the game-pad actions: each action's pad picture and its phrase, two to a row.
class PadInfo : public DisplayContainer {
 public:
  static constexpr const char* ACTIONS[6] = {"jump", "fire", "r", "e", "q", "back"};
  explicit PadInfo(double width);
  // Ends every blink, then blinks the line of that action without end.
  void MakeBlink(const std::string& action);
};
