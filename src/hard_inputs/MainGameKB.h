#pragma once
#include <string>

#include "sys/HardBoard.h"

// The round's input object: keys and the bound pad drive the player logic; the back keys pause.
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
