/*
 * Stacks the boss from five pictures and moves four of them by sine waves of the game time, so the
 * motion needs no counter of its own. The mouth is always a child and is shown or hidden through
 * its alpha.
 */
#include "game_core/screen/fieldunits/VorbekGribUF.h"

#include <cmath>
#include <variant>

#include "amap/Data.h"
#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/screen/fieldunits/UnitLook.h"
#include "sys/Pixmage.h"

VorbekGribUF::VorbekGribUF(Unit& unit) : UnitVisual(unit) {
  UnitLook::ChooseSkin(unit);
  pivot_x = unit.pivot_x;
  pivot_y = unit.pivot_y;
  brain = UnitLook::At(UnitLook::Part(unit, "brain"), 11, 12);
  face = UnitLook::At(UnitLook::Part(unit, "face"), 26, 62);
  blink = UnitLook::At(UnitLook::Part(unit, "blinks"), 46, 62);
  mouth = UnitLook::At(UnitLook::Part(unit, "mouth"), 41, 76);
  // The brain is added before the main picture, and the face, eyes and mouth after it.
  AddChild(brain);
  AddChild(std::make_shared<Pixmage>(UnitLook::Main(unit)));
  AddChild(face);
  AddChild(blink);
  AddChild(mouth);
  mouth->alpha = 0;
  UnitLook::Follow(*this, unit, false);
}

// Gives the unit as a plain pointer that does not keep it alive, or null once it is gone.
OnS* VorbekGribUF::Onsi() const { return u.lock().get(); }

void VorbekGribUF::Frame() {
  std::shared_ptr<Unit> unit = u.lock();
  if (!unit) return;
  UnitLook::Follow(*this, *unit, false);
  // Only a number counts: before the first rage shot the slot holds none.
  const double* timer = std::get_if<double>(&unit->data.Get(Data::SLOT_2).Raw());
  mouth->alpha = timer && *timer >= 0 ? 1 : 0;
  const double t = Gh::TIME;
  // The face swings one pixel either side of 62. Eyes and mouth are set from its new y, so they
  // move with it; the eyes also sweep x from 26 to 66.
  face->y = 62 + std::sin(4 * t);
  blink->y = face->y + 1;
  mouth->y = face->y + 14;
  blink->x = 46 + 20 * std::sin(10 * t);
  brain->y = 13 + std::sin(5 * t);
}
