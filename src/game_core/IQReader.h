#pragma once

class Unit;

// The brain dispatcher of the round's units (the units logic's `iq`): records where the controlled unit
// is once a frame and runs each unit's brain by its code.
class IQReader {
 public:
  bool plr = false;  // a unit is controlled this frame
  int x_plr = 0, y_plr = 0;

  // First in every units pass: the controlled unit's presence and position, cut to whole numbers.
  void TechFrame();
  // One brain step by the unit's code; a code without a brain does nothing.
  void Frame(Unit& u);
  // A unit with a brain was hit.
  void OnHit(Unit& u);
};
