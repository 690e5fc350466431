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
  // A bullet straight from a prototype (explosion fragments, air strikes, sparks), added to the pool.
  void ApearBullet(double x, double y, int bullet_id, double direction, int team = -1050);
};
