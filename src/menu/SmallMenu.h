#pragma once
#include <string>

// Placeholder: holds only what the start-up chain and the screen switch need until its own work fills it.
class SmallMenu {
 public:
  SmallMenu() = default;
  virtual ~SmallMenu() = default;
  int now = 0;  // the page on screen
  // Shows a page; a server profile that arrived while a round, the editor or a shop was open is applied
  // now, on the way back to the menu.
  void GoToPage(int page);
  void Clean() {}
  void Console(const std::string& line) {}
};
