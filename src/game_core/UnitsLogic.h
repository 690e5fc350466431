#pragma once
#include <memory>

#include "game_core/ILogical.h"

class Unit;
class FieldBullet;

// The units of the current room: brains, motion, weapons, damage and death.
class UnitsLogic : public ILogical {
 public:
  void Frame() override;
  // Before leaving a room: kept velocities stored, every body and picture of the room's units dropped.
  void RoomClean();
  void Clean() override;
  // A bullet (or a beam's hit record) of another team hits the unit.
  void BulletHitUnit(FieldBullet& b, Unit& u);
};
