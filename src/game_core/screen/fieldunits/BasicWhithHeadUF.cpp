/*
 * Stacks an optional head behind the unit's picture and moves both together, setting the scale
 * once at construction.
 */
#include "game_core/screen/fieldunits/BasicWhithHeadUF.h"

#include "amap/Unit.h"
#include "game_core/screen/fieldunits/UnitLook.h"
#include "sys/Pixmage.h"

BasicWhithHeadUF::BasicWhithHeadUF(Unit& unit) : UnitVisual(unit) {
  UnitLook::ChooseSkin(unit);
  if (auto head = UnitLook::Head(unit)) AddChild(head);
  AddChild(std::make_shared<Pixmage>(UnitLook::Main(unit), unit.pivot_x, unit.pivot_y));
  UnitLook::Follow(*this, unit, true);
  scale_x = scale_y = unit.scale;
}

void BasicWhithHeadUF::Frame() {
  std::shared_ptr<Unit> unit = u.lock();
  // Unlike the constructor, which passes true, this passes the unit's allow_rotation.
  if (unit) UnitLook::Follow(*this, *unit, unit->allow_rotation);
}
