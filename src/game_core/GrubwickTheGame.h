#pragma once

// Placeholder: holds only what the start-up chain needs until its own work fills it.
class RoundStarter;

class GrubwickTheGame {
 public:
  GrubwickTheGame() = default;
  virtual ~GrubwickTheGame() = default;
  void Clean() {}
  RoundStarter* roundStarter = nullptr;  // how the round was started
};
