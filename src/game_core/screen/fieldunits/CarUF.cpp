/*
 * Draws a car from a body, an optional head and two wheels, and turns the wheels in Frame. Wheels
 * with physics bodies copy their angles; otherwise the turn is worked out from speed, direction
 * and position.
 */
#include "game_core/screen/fieldunits/CarUF.h"

#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/screen/fieldunits/UnitLook.h"
#include "platform/physics/Compound.h"
#include "sys/Pixmage.h"
#include "sys/GuiRandom.h"

namespace {
std::shared_ptr<Pixmage> Wheel(const Unit& u, double x, double y) {
  auto w = std::make_shared<Pixmage>(UnitLook::Part(u, "spiner"));
  // Half the width serves both axes, so the wheel picture has to be square to turn about its
  // centre.
  double half = UnitLook::PicWidth(*w) / 2;
  w->pivot_x = w->pivot_y = half;
  w->x = x;
  w->y = y;
  w->rotation = GuiRandom::Num() * 7;
  return w;
}
}  // namespace

CarUF::CarUF(Unit& unit) : UnitVisual(unit) {
  UnitLook::ChooseSkin(unit);
  auto body = std::make_shared<Pixmage>(UnitLook::Main(unit), unit.pivot_x, unit.pivot_y);
  UnitLook::Follow(*this, unit, true);
  scale_x = scale_y = unit.scale;
  rw = Wheel(unit, UnitLook::Shared(unit, "rwx"), UnitLook::Shared(unit, "rwy"));
  fw = Wheel(unit, UnitLook::Shared(unit, "fwx"), UnitLook::Shared(unit, "fwy"));
  drive = int(UnitLook::Shared(unit, "drive"));
  // Child order is drawing order: the head is behind the body and the wheels are in front.
  if (auto head = UnitLook::Head(unit)) AddChild(head);
  AddChild(body);
  AddChild(fw);
  AddChild(rw);
  Frame();
}

void CarUF::Frame() {
  std::shared_ptr<Unit> unit = u.lock();
  if (!unit) return;
  Unit& un = *unit;
  UnitLook::Follow(*this, un, true);
  if (un.compaunder && un.f_compaund && un.f_compaund->bodies.size() > 2) {
    // The wheels are bodies of their own.
    if (un.f_compaund->bodies[1]) rw->rotation = un.f_compaund->bodies[1]->Angle();
    if (un.f_compaund->bodies[2]) fw->rotation = un.f_compaund->bodies[2]->Angle();
    return;
  }
  // Without wheel bodies, the wheels keep their angle while the unit's jump is set.
  if (un.jump) return;
  if (un.h_move != 0) {
    // With MULT 1, speed 62 and h_move -1 the step is -2. Drive 2 spins both wheels by it, 3 the
    // front one and any other value the rear one; the undriven wheel rolls with the position.
    double a = Gh::MULT * un.speed / 31 * un.h_move;
    if (drive == 2) {
      fw->rotation += a;
      rw->rotation += a;
    } else if (drive == 3) {
      fw->rotation += a;
      rw->rotation = x / 4;
    } else {
      fw->rotation = x / 4;
      rw->rotation += a;
    }
  } else {
    rw->rotation = x / 4;
    // The offset keeps the two wheels from standing at the same angle.
    fw->rotation = rw->rotation + 0.5;
  }
}
