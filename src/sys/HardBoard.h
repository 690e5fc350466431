#pragma once
#include <functional>
#include <string>

#include "platform/input/Input.h"

// Base of every input object: the current screen's meaning of keys and pad controls. The hub hands key
// events and pad-control changes to the one current object (HardInput::SetInputObject).
class HardBoard {
 public:
  using BackFn = std::function<void()>;
  using ThroughFn = std::function<void(KeyEvent&)>;
  using PadFn = std::function<void(const std::string& control)>;

  BackFn back_function;        // back keys and pad buttons mapped to "back"
  ThroughFn through_function;  // key capture: objects that honour it hand key events here instead
  PadFn pad_function;          // pad capture: called with the control's name on a press

  virtual ~HardBoard() = default;
  virtual void UnsetMe() {}
  // The hub installed it, after the object it replaces let go (that one's UnsetMe ran last).
  virtual void SetMe() {}
  virtual std::string Name() const { return "Hard Input SYS"; }
  virtual void KeyboardInput(KeyEvent& e, bool begin) {}
  virtual void GamePadInput(const std::string& control, bool begin) {
    if (begin && pad_function) pad_function(control);
  }
  virtual void SetBackFunction(BackFn fn) { back_function = std::move(fn); }
  void ThroughFunction(ThroughFn fn) { through_function = std::move(fn); }
};
