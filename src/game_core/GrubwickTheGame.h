#pragma once
#include <memory>
#include <string>

class RoundStarter;
class FxMachine;

// Placeholder: holds only what the start-up chain and the screen switch need until its own work fills it.
class GrubwickTheGame {
 public:
  GrubwickTheGame() = default;
  // A round without a descriptor gets a default one of type 20.
  GrubwickTheGame(const std::string& map, std::shared_ptr<RoundStarter> starter);
  virtual ~GrubwickTheGame();
  std::string map_text;
  void Clean() {}
  std::shared_ptr<RoundStarter> roundStarter;  // how the round was started
  FxMachine* fx = nullptr;                     // the round's effect catalogue; it enters itself here
};
