/*
 * Turns each copy a further 2*pi/count, which for four gives 0, 90, 180 and 270 degrees, then
 * moves and rotates them as one by following the unit.
 */
#include "game_core/screen/fieldunits/PiecUI.h"

#include <cmath>

#include "amap/Unit.h"
#include "game_core/screen/fieldunits/UnitLook.h"
#include "sys/Pixmage.h"

PiecUI::PiecUI(int count, Unit& unit) : UnitVisual(unit) {
  UnitLook::ChooseSkin(unit);
  for (int i = 0; i < count; ++i) {
    auto piece = std::make_shared<Pixmage>(UnitLook::Main(unit));
    piece->rotation = i * 2 * M_PI / count;
    AddChild(piece);
  }
  scale_x = scale_y = unit.scale;
  Frame();
}

void PiecUI::Frame() {
  std::shared_ptr<Unit> unit = u.lock();
  if (unit) UnitLook::Follow(*this, *unit, true);
}
