#pragma once

class Unit;

// The hero mover: running, jumping, wall hang and wall jump, ladders, swimming and the jet pack.
class PlayerMoveClassik {
 public:
  void Frame(Unit& u);

 private:
  bool ladder_ = false;  // scratch: the unit is on a ladder this frame
};
