#pragma once
#include <functional>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/gfx/Picture.h"

// The PIN pad of a locked script line, from the pictures of "textures/lockers/" + folder + "/":
// "back.png", "hovers.png" and "digits.png". A folder that is not a plain name, or a missing picture,
// makes the constructor throw. Keys: "0" to "9" type a digit (five at most), "backspace" takes the last
// one back, "enter" calls `onopen` when the typed digits are the code. The key faces and the shake of a
// wrong code come with the pop-up view.
class PinLock : public Sprite {
 public:
  static constexpr size_t MAX_DIGITS = 5;
  std::string code;
  std::string nows;  // the digits typed so far
  std::function<void()> onopen;
  PicturePtr back, hovers, digits;

  PinLock(const std::string& folder, const std::string& code);
  void Click(const std::string& key);
  // Frees the pad's pictures.
  void Clean();
};
