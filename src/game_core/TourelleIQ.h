#pragma once

class Unit;

// One look of a turret, done by the constructor (each time its timer runs out, normally every 2 s). With
// the player in its zone it aims and fires; else it turns round and looks the other way, and relaxes
// when the player is not there either. A turret without a gun goes quiet; one below 20 hit points may
// break down in a burst of sparks.
class TourelleIQ {
 public:
  TourelleIQ(Unit& u, int player_x, int player_y, bool player_present);

 private:
  // Whether the player is ahead within the gun's range, less than 20 px off vertically, with the turret on
  // screen and no wall between them; then it aims and fires.
  static bool ChekInZone(Unit& u, int px, int py);
  static void Relax(Unit& u);
  static void Damage(Unit& u);
};
