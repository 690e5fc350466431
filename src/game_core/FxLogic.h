#pragma once

// Debris chips and beam pictures of the current room.
class FxLogic {
 public:
  void Frame();
  // Empties the beams (room left, round cleaned); chips die of age.
  void Clean();
};
