/*
 * Switches between two looks by SLOT_2: at 0 just the normal body, otherwise the rage body with
 * tongue and mouth. The tongle pointer tells which look is on, so parts and textures change only
 * when the slot goes to or from 0.
 */
#include "game_core/screen/fieldunits/WitchUF.h"

#include <cmath>

#include "amap/Data.h"
#include "amap/Unit.h"
#include "game_core/screen/fieldunits/UnitLook.h"
#include "sys/Pixmage.h"

WitchUF::WitchUF(Unit& unit) : UnitVisual(unit) {
  UnitLook::ChooseSkin(unit);
  body = std::make_shared<Pixmage>(UnitLook::Main(unit), unit.pivot_x, unit.pivot_y);
  AddChild(body);
  UnitLook::Follow(*this, unit, false);
}

void WitchUF::Frame() {
  std::shared_ptr<Unit> unit = u.lock();
  if (!unit) return;
  Unit& un = *unit;
  scale_x = un.scale_x;
  double d = un.data.Get(Data::SLOT_2).Num();
  if (d != 0) {
    if (!tongle) {
      tongle = std::make_shared<Pixmage>(UnitLook::Part(un, "hose"), 0, 5);
      AddChild(tongle);
      body->SwitchTexture(UnitLook::Part(un, "rage"));
      mouth = std::make_shared<Pixmage>(UnitLook::Part(un, "rot"), 4.5, 8.5);
      AddChild(mouth);
    }
    // At d = 20 the tongue is stretched to twice its width and the mouth sits at x = 20. The waves
    // depend on d and not on time, so the wobble stops when the reach does.
    tongle->scale_x = d / 10;
    tongle->scale_y = 1 + 0.2 * std::sin(0.1 * d);
    mouth->x = d;
    mouth->scale_x = 1 + 0.2 * std::cos(0.2 * d);
    mouth->scale_y = 1.2 - 0.2 * std::cos(0.1 * d);
  } else if (tongle) {
    // Dropping both handles lets the next reach build the parts again.
    tongle->RemoveFromParent();
    mouth->RemoveFromParent();
    tongle.reset();
    mouth.reset();
    body->SwitchTexture(UnitLook::Main(un));
  }
  UnitLook::Follow(*this, un, false);
}
