#pragma once
#include <string>

#include "sys/HardBoard.h"

// The round's input object: keys and the bound pad drive the player logic by the player's bindings
// (the records' defaults for bindings never set); the back keys pause. Developer keys F1 to F12 act
// only in developer mode.
class MainGameKB : public HardBoard {
 public:
  MainGameKB();
  std::string Name() const override { return "Main game controller"; }
  // Nothing stays held when the object is replaced.
  void UnsetMe() override;
  void GamePadInput(const std::string& control, bool begin) override;
  void KeyboardInput(KeyEvent& e, bool begin) override;
  // Developer keys (developer mode only).
  void Dev(int key_code);
};
