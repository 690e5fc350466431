/*
 * Builds the post as one body picture and adds the blinker and both wings on the first frame in
 * which the unit's CONDITION is above 0. CONDITION is also the opening progress: Frame reads it,
 * raises it towards 1 and writes it back, so a newly built visual goes on from where the last one
 * stopped.
 */
#include "game_core/screen/fieldunits/ChekPointUF.h"

#include <cmath>

#include "amap/Data.h"
#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/screen/fieldunits/UnitLook.h"
#include "sys/Pixmage.h"

ChekPointUF::ChekPointUF(Unit& unit) : UnitVisual(unit) {
  unit.skin = 0;
  AddChild(std::make_shared<Pixmage>("u" + unit.name + "_0", unit.pivot_x, unit.pivot_y));
}

void ChekPointUF::Frame() {
  std::shared_ptr<Unit> unit = u.lock();
  if (!unit) return;
  Unit& un = *unit;
  double s = un.data.Get(Data::CONDITION).Num();
  if (!(s > 0)) return;
  if (!blinker) {
    blinker = std::make_shared<Pixmage>(UnitLook::Part(un, "b1"));
    blinker->x = -2.5;
    blinker->y = -9.5;
    AddChild(blinker);
    wing_1 = std::make_shared<Pixmage>(UnitLook::Part(un, "wing"), 0, 3);
    wing_1->x = 5.5;
    wing_1->y = -1.5;
    wing_1->rotation = M_PI / 2;
    wing_2 = std::make_shared<Pixmage>(UnitLook::Part(un, "wing"), 0, 3);
    wing_2->x = -5.5;
    wing_2->y = -1.5;
    wing_2->scale_x = -1;
    wing_2->rotation = -M_PI / 2;
    AddChildAt(wing_1, 0);
    AddChildAt(wing_2, 0);
  }
  un.iq_timer -= Gh::DELTA;
  if (un.iq_timer <= 0) {
    un.iq_timer = 0.1;
    bln = bln == 1 ? 2 : 1;
    blinker->SwitchTexture(UnitLook::Part(un, "b" + std::to_string(bln)));
  }
  // At s = 0.5 the wings stand at pi/4 and -pi/4. The angles are taken before s is capped at 1,
  // and the branch for a finished opening then sets them to exactly 0.
  if (s < 1) {
    s += 0.08 * Gh::MULT;
    wing_1->rotation = M_PI / 2 - M_PI / 2 * s;
    wing_2->rotation = -M_PI / 2 + M_PI / 2 * s;
    if (s >= 1) s = 1;
    un.data.Set(Data::CONDITION, s);
  } else {
    wing_1->rotation = wing_2->rotation = 0;
  }
}
