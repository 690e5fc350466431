#pragma once

class OnS;

// Debris chips and beam pictures of the current room.
class FxLogic {
 public:
  void Frame();
  // Empties the beams (room left, round cleaned); chips die of age.
  void Clean();
  // Debris chips of a kind at a point (angles in radians), a round burst, debris by material, the debris
  // and death effect of a destroyed object, flames of a burning one.
  void AddChip(int count, int kind, double x, double y, double angle, double length);
  void AddChipRound(double x, double y, int kind, int count, double max_length);
  void Chipper(double angle, double length, double x, double y, double power, int material, int block_kind);
  void OnsDeath(OnS& object, int material, int block_kind = 0, double max_length = 3);
  void OnsInsFire(OnS& object);
};
