/*
 * Copies position and rotation from the unit at construction and on each Frame call while the unit
 * still exists.
 */
#include "game_core/screen/fieldunits/ForcedUF.h"

#include "amap/Unit.h"
#include "game_core/screen/fieldunits/UnitLook.h"

ForcedUF::ForcedUF(Unit& unit) : Pixmage(unit.texture, unit.pivot_x, unit.pivot_y), UnitVisual(unit) {
  UnitLook::Follow(*this, unit, true);
}

void ForcedUF::Frame() {
  std::shared_ptr<Unit> unit = u.lock();
  if (unit) UnitLook::Follow(*this, *unit, true);
}
