#pragma once
#include <string>

// Placeholder: holds only what the start-up chain and the screen switch need until its own work fills it.
class RoundStarter;
class FxMachine;

class GrubwickTheGame {
 public:
  GrubwickTheGame() = default;
  GrubwickTheGame(const std::string& map, int round_type) : map_text(map), type(round_type) {}
  virtual ~GrubwickTheGame() = default;
  std::string map_text;
  int type = 0;
  void Clean() {}
  RoundStarter* roundStarter = nullptr;  // how the round was started
  FxMachine* fx = nullptr;               // the round's effect catalogue; it enters itself here
};
