#pragma once

class Unit;

// The walk-and-fly mover of big robots: walking, and with a jet, take-off and powered flight.
class WalkAndFly {
 public:
  void Frame(Unit& u);
};
