#pragma once
#include <string>

#include "sys/HardBoard.h"

// The input object of the menu and of the in-game pop-ups: the player's bound keys and pad controls
// move the virtual cursor and click with it; the pad's back binding calls the back function (the back
// keys reach the back function through the hub). Installing it turns the cursor on, replacing it turns
// the cursor off; one that replaces another keeps it on.
class MainMenuKB : public HardBoard {
 public:
  MainMenuKB();
  void UnsetMe() override;
  void SetMe() override;
  std::string Name() const override { return "Unit GUI control"; }
  void KeyboardInput(KeyEvent& e, bool pressed) override;
  void GamePadInput(const std::string& control, bool pressed) override;
};
