#include "game_core/screen/fieldunits/GorvatBotUF.h"

#include "amap/Unit.h"
#include "game_core/screen/fieldunits/UnitLook.h"
#include "sys/Pixmage.h"

namespace {
std::shared_ptr<Pixmage> At(const std::string& name, double x, double y) {
  auto p = std::make_shared<Pixmage>(name);
  p->x = x;
  p->y = y;
  return p;
}
}  // namespace

GorvatBotUF::GorvatBotUF(Unit& unit) : u(UnitLook::Ref(unit)) {
  UnitLook::ChooseSkin(unit);
  pivot_x = 16;
  pivot_y = 15.5;
  body = At(UnitLook::Main(unit), 0, 0);
  leg_l = At(UnitLook::Part(unit, "leg"), 3, 16);
  leg_r = At(UnitLook::Part(unit, "leg"), 17, 16);
  arm_l = At(UnitLook::Part(unit, "gun"), -5, 9);
  arm_r = At(UnitLook::Part(unit, "gun"), 27, 9);
  for (const auto& p : {arm_r, leg_r, leg_l, body, arm_l}) AddChild(p);
  UnitLook::Follow(*this, unit, false);
}

void GorvatBotUF::Frame() {
  std::shared_ptr<Unit> unit = u.lock();
  if (unit) UnitLook::Follow(*this, *unit, false);
}
