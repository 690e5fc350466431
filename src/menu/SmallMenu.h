#pragma once

// Placeholder: holds only what the start-up chain and the screen switch need until its own work fills it.
class SmallMenu {
 public:
  SmallMenu() = default;
  virtual ~SmallMenu() = default;
  int now = 0;  // the page on screen
  void GoToPage(int page) { now = page; }
  void Clean() {}
};
