#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/gfx/Picture.h"

// The PIN pad of a locked script line, drawn from "textures/lockers/" + folder + "/": "back.png" (the
// pad), "hovers.png" (two key faces side by side: under the pointer, pressed) and "digits.png" (ten digit
// frames side by side, 0 to 9). A folder that is not a plain name, or a missing picture, makes the
// constructor throw. Keys "0" to "9" type a digit (five at most), "backspace" takes the last one back,
// "enter" calls `onopen` when the typed digits are the code and shakes the pad otherwise.
class PinLock : public Sprite {
 public:
  static constexpr size_t MAX_DIGITS = 5;
  static constexpr int SHAKE_TICKS = 10;
  static constexpr double SHAKE_MS = 50;

  std::string code;
  std::string nows;  // the digits typed so far
  std::function<void()> onopen;
  std::map<int, PicturePtr> digits;  // the digit frames, 0 to 9
  SpritePtr scr;                     // the typed digits
  int key_w = 0, key_h = 0;

  PinLock(const std::string& folder, const std::string& code);
  ~PinLock() override;
  // A key of the pad (also what each key button calls with its name).
  void Click(const std::string& key);
  // Stops a shake and puts the pad back at rest, then removes everything it shows.
  void Clean();
  bool Shaking() const { return shake_timer_ != 0; }
  Point2 Rest() const { return rest_; }

 private:
  void Shake();
  void StopShake();
  void Redraw();
  int shake_timer_ = 0;
  int ticks_ = 0;
  bool rest_known_ = false;
  Point2 rest_;
  double pad_w_ = 0;
};
