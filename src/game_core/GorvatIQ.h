#pragma once

class Unit;

// One frame of the jumping robot boss, done by the constructor. It stands and fires while the player is
// in line (mode FIRE); after 3 s without a target, or when its magazine runs dry, it takes off
// (JUMP_BEFOR) and flies to a landing x (JUMP_MOVE): the player's x, or a random one when it landed there
// last time. With a picture it also moves its arms and legs and smokes as it is damaged. Its modes and
// counters live in the unit's data keys "smode", "waiter", "tarx" and "tar_up_y".
class GorvatIQ {
 public:
  static constexpr int FIRE = 1;
  static constexpr int JUMP_BEFOR = 2;
  static constexpr int JUMP_MOVE = 3;

  explicit GorvatIQ(Unit& u);

 private:
  static void JumpJump(Unit& u);
  static void MoveJump(Unit& u);
  static void VisualMaster(Unit& u);
};
