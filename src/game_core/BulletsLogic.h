#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/PhysVec.h"

#include "game_core/ILogical.h"

class FieldBullet;
class Unit;

// The flying bullets of the current room, hit-tested by point queries each frame.
class BulletsLogic : public ILogical {
 public:
  void Frame() override;
  // Empties the bullets (room left, round cleaned).
  void Clean() override;

  // The centre of the hero's deflecting field for this frame, or none.
  std::optional<PhysVec> field_vec;

  // The unit pulls the trigger of its held weapon.
  void Shot(Unit& u);
  // Reloads the unit's held weapon.
  void ReloadWeapon(Unit& u);
  // An explosion of a power (clamped to 8..32) at a point.
  void Blow(int power, int x, int y);
  // A bullet straight from a prototype (explosion fragments, air strikes, sparks), added to the pool.
  void ApearBullet(double x, double y, int bullet_id, double direction, int team = -1050);
  // A bullet straight from a prototype (null for an unknown id); it does not move in this frame.
  std::shared_ptr<FieldBullet> MakeFieldBullet(double x, double y, int bullet_id, double direction, int team = -1050,
                                               bool add_to_pool = true);
  // Whether the bullet is in the pool and did not die in the frame that has just run.
  bool BulletIsLive(const std::shared_ptr<FieldBullet>& b) const;
};
