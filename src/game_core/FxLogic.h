#pragma once

class OnS;

// Debris chips and beam pictures of the current room.
class FxLogic {
 public:
  void Frame();
  // Empties the beams (room left, round cleaned); chips die of age.
  void Clean();

  // Chips of a kind at a point.
  void AddChip(int count, int kind, double x, double y, double angle, double length);
  // A round burst of chips around a point.
  void AddChipRound(double x, double y, int kind, int count, double max_length);
  // Debris by material (a bullet or a blow hitting something).
  void Chipper(double angle, double length, double x, double y, double power, int material, int block = 0);
  // Debris and death effect of a destroyed unit or tile.
  void OnsDeath(OnS& o, int material, int block = 0, double max_length = 3);
  // Flames of a burning object.
  void OnsInsFire(OnS& o);
  // An effect clip of that kind at a point (layer 6 unless another is asked for), made for the field.
  void PlaceFx(double x, double y, double rotation, int fx_id, double scale = 1, int layer = 6);
};

