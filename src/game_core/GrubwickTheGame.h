#pragma once

// Placeholder: holds only what the start-up chain needs until its own work fills it.
class GrubwickTheGame {
 public:
  GrubwickTheGame() = default;
  virtual ~GrubwickTheGame() = default;
  void Clean() {}
};
