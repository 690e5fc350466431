/*
 * Shows a unit as one picture that follows its pose and, if asked, flips with its facing.
 */
#include "game_core/screen/fieldunits/BasicUF.h"

#include "amap/Unit.h"
#include "game_core/screen/fieldunits/UnitLook.h"

namespace {
// The base class needs the picture's name before the constructor body runs, so the skin is chosen
// here first.
std::string MainPicture(Unit& unit) {
  UnitLook::ChooseSkin(unit);
  return UnitLook::Main(unit);
}
}  // namespace

BasicUF::BasicUF(Unit& unit, bool view_scaling)
    : Pixmage(MainPicture(unit), unit.pivot_x, unit.pivot_y), UnitVisual(unit), scaleByView(view_scaling) {
  UnitLook::Follow(*this, unit, true);
  scale_x = scale_y = unit.scale;
  Frame();
}

void BasicUF::Frame() {
  std::shared_ptr<Unit> unit = u.lock();
  if (!unit) return;
  UnitLook::Follow(*this, *unit, true);
  // scaleV starts at 0, so the first nonzero facing is applied. Facing -1 at scale 2 gives scale_x
  // -2.
  if (scaleByView && scaleV != unit->scale_x) {
    scale_x = unit->scale_x * unit->scale;
    scaleV = int(unit->scale_x);
  }
}
