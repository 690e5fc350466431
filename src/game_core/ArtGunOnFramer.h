#pragma once

class Unit;

// One frame of the artillery gun, done by the constructor (per-frame behaviour ARTGUN). Its barrel sweeps
// by h_move between pointing left and pointing right through straight up; while the player drives it, a
// press of fire sends a shell (data slot SLOT_1) that the camera follows until 60 frames (SLOT_2) after it
// is gone, and only then may the next shell go.
class ArtGunOnFramer {
 public:
  explicit ArtGunOnFramer(Unit& u);

 private:
  static void MainUnitBeh(Unit& u);
};
