#pragma once

class Unit;

// One frame of the train gun, done by the constructor (per-frame behaviour TRAINARTGUN): it shuttles
// along its floor, turning at walls and bridges, and calls an air-strike rocket down on a controlled unit
// above it at once and then every 180 frames (data slot SLOT_1) while it stays above.
class TrainArtGunLogic {
 public:
  explicit TrainArtGunLogic(Unit& u);
};
