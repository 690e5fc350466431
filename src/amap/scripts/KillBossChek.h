#pragma once

// The boss check: when no unit of the current room carries the boss slot, the round is won.
class KillBossChek {
 public:
  KillBossChek();
};
