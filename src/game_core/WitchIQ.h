#pragma once

class Unit;

// One frame of the witch, done by the constructor. She hovers on her line and patrols the room; a player
// close in front of her, or a hit (her hit script sets RAGE), starts a lick: the tongue (data slot SLOT_2
// its length, SLOT_3 its phase) shoots out to 128 px and back, and a controlled unit it touches is held on
// its tip (SLOT_4, SLOT_5 the length it was caught at), pulled in and killed. Off screen, rage only moves
// her elsewhere, as does a missed lick.
class WitchIQ {
 public:
  explicit WitchIQ(Unit& u);

 private:
  static void RageWitch(Unit& u, Unit* victim);
  static void SwitchPlace(Unit& u);
};
