#pragma once
#include <string>

#include "sys/HardBoard.h"

// The input object of a key capture on the controls page: each key down goes to the through function (the
// capturing row); the back keys still lead back through the menu; pads are not listened to.
class ControlSetterKB : public HardBoard {
 public:
  ControlSetterKB();
  std::string Name() const override { return "Setting cotroller"; }
  void KeyboardInput(KeyEvent& e, bool down) override;
  void GamePadInput(const std::string&, bool) override {}
};
