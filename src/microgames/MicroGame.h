#pragma once

// Placeholder: holds only what the start-up chain needs until its own work fills it.
class MicroGame {
 public:
  MicroGame() = default;
  virtual ~MicroGame() = default;
  void FullClean();
};
