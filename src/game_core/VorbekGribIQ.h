#pragma once

class Unit;

// One frame of the floating boss, done by the constructor: it bobs 36 px up and down about the line it
// started on, shoots a ray outward from a random point of its rim every 0.5 to 1.5 s, and answers each hit
// (its hit script sets RAGE) with a ray at the player and an open mouth (data slot SLOT_2).
class VorbekGribIQ {
 public:
  explicit VorbekGribIQ(Unit& u);

 private:
  static void SurfaceShot(Unit& u);
  static void RageBack(Unit& u);
};
