#pragma once
#include <memory>
#include <string>

#include "sys/HardBoard.h"

class MicroGame;

// The input object of a micro-game: the player's key and pad bindings, looked up anew at every event,
// become MgButtons codes for the game registered in Game::microgame. Its back function is the BackButton
// of the game that was registered when it was made, and only while that game still runs.
class MicroGameKB : public HardBoard {
 public:
  MicroGameKB();
  std::string Name() const override { return "MicroGame controller"; }
  void KeyboardInput(KeyEvent& e, bool down) override;
  void GamePadInput(const std::string& control, bool down) override;

  // The action code of a key (or -1): bindings up, down, left, right, fire, jump, e, q, r in that order.
  static int KeyAction(unsigned key_code);
  // The action code of a pad control (or -1; MgButtons::BACK for the back binding): bindings up, down,
  // left, right, fire, jump, r, q, e, back in that order.
  static int PadAction(const std::string& control);
};
