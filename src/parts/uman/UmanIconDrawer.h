#pragma once

class Uman;

// Draws a hero's 21 x 21 menu icon from its standing frame and stores it on the hero.
class UmanIconDrawer {
 public:
  static constexpr int SIZE = 21;
  explicit UmanIconDrawer(Uman& u);
};
