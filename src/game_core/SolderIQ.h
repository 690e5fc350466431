#pragma once

class Unit;

// One step of the soldier's brain, done by the constructor (every 0.2 to 0.4 s). Idle, it wanders and
// notices a player on screen to its right within 32 px vertically: then it stays alert for 5 s (data slot
// SAD, also set by its hit script), walking at the player and firing while the player is in its gun's
// range.
class SolderIQ {
 public:
  explicit SolderIQ(Unit& u);

 private:
  static void FullStop(Unit& u);
};
