#pragma once
#include <string>

// Placeholder: holds only what the start-up chain needs until its own work fills it.
class SmallMenu {
 public:
  SmallMenu() = default;
  virtual ~SmallMenu() = default;
  void Clean() {}
  int now = 0;  // the page shown
  void Console(const std::string& line) {}
};
