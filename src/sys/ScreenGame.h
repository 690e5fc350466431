#pragma once

// Placeholder: holds only what the start-up chain needs until its own work fills it.
class ScreenGame {
 public:
  ScreenGame();
  virtual ~ScreenGame() = default;
  void SetSizes() {}
  void Clean() {}
};
