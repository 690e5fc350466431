#pragma once

class Unit;

// The car mover: wheel bodies of a compound vehicle, or a single-body vehicle pushed by the grip of its
// wheels touching the ground.
class CarMove {
 public:
  void Frame(Unit& u);

 private:
  void CompoundDrive(Unit& u, int drive);
  void FakeDriver(Unit& u, int drive);
};
