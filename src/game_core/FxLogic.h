#pragma once

// Debris chips and beam pictures of the current room.
class FxLogic {
 public:
  void Frame();
  // Empties the beams (room left, round cleaned); chips die of age.
  void Clean();
  // An effect clip of that kind at a point (layer 6 unless another is asked for), made for the field.
  void PlaceFx(double x, double y, double rotation, int fx_id, double scale = 1, int layer = 6);
};

