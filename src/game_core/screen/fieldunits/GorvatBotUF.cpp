/*
 * Sets five pictures at fixed offsets around one pivot, then copies only the unit's x and y,
 * because Follow is asked not to rotate.
 */
#include "game_core/screen/fieldunits/GorvatBotUF.h"

#include "amap/Unit.h"
#include "game_core/screen/fieldunits/UnitLook.h"
#include "sys/Pixmage.h"

GorvatBotUF::GorvatBotUF(Unit& unit) : UnitVisual(unit) {
  UnitLook::ChooseSkin(unit);
  pivot_x = 16;
  pivot_y = 15.5;
  body = UnitLook::At(UnitLook::Main(unit), 0, 0);
  leg_l = UnitLook::At(UnitLook::Part(unit, "leg"), 3, 16);
  leg_r = UnitLook::At(UnitLook::Part(unit, "leg"), 17, 16);
  arm_l = UnitLook::At(UnitLook::Part(unit, "gun"), -5, 9);
  arm_r = UnitLook::At(UnitLook::Part(unit, "gun"), 27, 9);
  // The list gives the child order: right arm and legs come before the body, the left arm after
  // it.
  for (const auto& p : {arm_r, leg_r, leg_l, body, arm_l}) AddChild(p);
  UnitLook::Follow(*this, unit, false);
}

void GorvatBotUF::Frame() {
  std::shared_ptr<Unit> unit = u.lock();
  if (unit) UnitLook::Follow(*this, *unit, false);
}
