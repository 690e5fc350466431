#pragma once

// One room's record of the hero's path (a stay in one room of a built-in season's round).
class PlayerTrack {
 public:
  static constexpr int EVENT_FIRE = 1;
  static constexpr int EVENT_DEAD = 2;
  static constexpr int EVENT_ACTION = 3;
  static constexpr int EVENT_LEFT_GAME = 4;
  static constexpr int EVENT_RESTART_GAME = 5;
  static constexpr int EVENT_NEXT_GAME = 6;
  static constexpr int EVENT_LEFT_TRANSPORT = 7;
  static constexpr int EVENT_PLAYER_BORN = 8;
};
