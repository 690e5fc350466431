#pragma once

// The values of Logic's condition. Other code may write the bare numbers.
class Condition {
 public:
  static constexpr int REGULAR = 0;       // running
  static constexpr int PAUSE = 1;         // paused: the loop stands still
  static constexpr int DEATH_OR_WIN = 2;  // won or lost: still running in slow motion under the end screen
  static constexpr int GAME_DONE = 3;     // done: the loop stands still
};
