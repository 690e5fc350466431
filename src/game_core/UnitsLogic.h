#pragma once
#include <memory>
#include <string>

#include "game_core/ILogical.h"

class Unit;
class FieldBullet;
class UnitMoveController;
class IQReader;

// The units of the current room: once a frame each unit's brain, motion, behaviour, water, weapon,
// bounds, burning, light and picture; and the rules by which units join the room, are hit, die and
// leave it. The controlled unit is not in the room's list: the player logic runs UnitFrame for it.
class UnitsLogic : public ILogical {
 public:
  std::unique_ptr<UnitMoveController> mover;
  std::unique_ptr<IQReader> iq;

  UnitsLogic();
  ~UnitsLogic() override;

  void Frame() override;
  // The per-frame work of one unit.
  void UnitFrame(Unit& u);
  // A catalogue unit made at a point, with its body, joins the room; a failure is logged.
  void AddUnitLIST(const std::string& name, double x, double y, double rotation);
  // A ready unit joins the room with its body and picture.
  void SetUnit(const std::shared_ptr<Unit>& u);
  // Takes a unit out of the round without death effects.
  void UnsetUnit(const std::shared_ptr<Unit>& u);
  // The death of a unit: its script, debris, body parts, loot. Runs once for a unit, however many
  // causes meet in one frame.
  void KillUnit(const std::shared_ptr<Unit>& u);
  // The unit of the current room with that id, searched from the end; null when none.
  std::shared_ptr<Unit> GetUnitById(int id) const;
  // Takes the unit's own light out of the room.
  void ChekLights(Unit& u);
  void BulletHitUnit(FieldBullet& b, Unit& u);
  // Before leaving a room: kept velocities stored, every body and picture of the room's units dropped.
  void RoomClean();
  void Clean() override;

 private:
  void Water(Unit& u);
  void Weapon(Unit& u);
  void Bounds(Unit& u);
  void Burning(Unit& u);
  void OwnLight(Unit& u);
};
