/*
 * Shows the picture of the unit's current skin and loads another only when that skin differs from
 * the one last shown.
 */
#include "game_core/screen/fieldunits/SwitchUF.h"

#include "amap/Unit.h"
#include "game_core/screen/fieldunits/UnitLook.h"

namespace {
// Called while the base class is being built, because the picture's name contains the skin, which
// must not be negative by then.
std::string SwitchPicture(Unit& unit) {
  if (unit.skin < 0) unit.skin = 0;
  return UnitLook::Main(unit);
}
}  // namespace

SwitchUF::SwitchUF(Unit& unit) : Pixmage(SwitchPicture(unit), unit.pivot_x, unit.pivot_y), UnitVisual(unit) {
  skin = unit.skin;
  scale_x = scale_y = unit.scale;
  UnitLook::Follow(*this, unit, true);
  Frame();
}

void SwitchUF::Frame() {
  std::shared_ptr<Unit> unit = u.lock();
  if (!unit) return;
  if (unit->skin != skin) {
    // With skins at 1, a skin of 2 goes back to 0, in the unit as well.
    if (unit->skin > unit->skins) unit->skin = 0;
    SwitchTexture(UnitLook::Main(*unit));
    skin = unit->skin;
  }
  UnitLook::Follow(*this, *unit, true);
}
