#pragma once

class Unit;

// The walker mover: the walk step only (no jumping, ladders or climbing).
class ManMoveClassic {
 public:
  void Frame(Unit& u);
};
