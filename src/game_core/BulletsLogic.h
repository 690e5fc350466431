#pragma once
#include <vector>

#include "game_core/ILogical.h"

class FieldBullet;

// The flying bullets of the current room, hit-tested by point queries each frame.
class BulletsLogic : public ILogical {
 public:
  void Frame() override;
  // Empties the bullets (room left, round cleaned).
  void Clean() override;
};
