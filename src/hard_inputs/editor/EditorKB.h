#pragma once
#include <string>

#include "sys/HardBoard.h"

// The editor's input object: fixed keys, not the player's bindings. Ctrl (without Alt) with S saves, with
// Space recentres at the round's zoom, with P makes the map picture, with G shows or hides the grid; other
// presses (Alt alone drops them) go to RegularKeyPressEditor. It sets no back, through or pad function, so
// Escape and Backspace are ordinary keys and pads do nothing here.
class EditorKB : public HardBoard {
 public:
  std::string Name() const override { return "Editor controller"; }
  void KeyboardInput(KeyEvent& e, bool down) override;
};
