#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

class RastTextField;

// A key-binding row of the controls page: the action's label and the bound key's name. A click starts
// capturing the next key press (the name blinks); a second click cancels. The callback gets the row, the
// key's character code and its key code.
class NameAndChar : public DisplayContainer {
 public:
  using Callback = std::function<void(NameAndChar& row, int char_code, int key_code)>;
  static constexpr uint32_t BOX = 0x3D0300;
  static constexpr uint32_t VALUE = 0xFFD400;

  NameAndChar(const std::string& label, const std::string& value, double w, double w_2, Callback on);

  bool active = false;
  std::string valler;  // the value shown
  double wd = 0;       // the room of the value text
  Callback on;

  void Set(const std::string& value = "");
  void Toggle();
  std::shared_ptr<RastTextField> Value() const { return value_; }

 private:
  void StartCapture();
  void EndCapture();
  void OnKey(int char_code, int key_code);
  std::shared_ptr<RastTextField> value_;
  double value_x_ = 0;
  int click_id_ = 0, removed_id_ = 0;
};
