#pragma once

// The action codes that a micro-game's input object sends to InputAction.
struct MgButtons {
  static constexpr int UP = 0;
  static constexpr int DOWN = 1;
  static constexpr int LEFT = 2;
  static constexpr int RIGHT = 3;
  static constexpr int FIRE = 4;
  static constexpr int JUMP = 5;
  static constexpr int RELOAD = 6;
  static constexpr int ACTION = 7;  // q and e alike
  static constexpr int BACK = 8;    // never sent: the back controls call the back function
};
