/*
 * Picks a pose from the unit's movement, advances the run counter and leaves the picture change to
 * ShowPose. Place and rotation are copied before the smoke is made, since the puffs start from the
 * visual's own x and y.
 */
#include "game_core/screen/fieldunits/SkeletonUI.h"

#include <cmath>

#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/screen/fieldunits/UnitLook.h"
#include "sys/Pixmage.h"
#include "sys/GuiRandom.h"

SkeletonUI::SkeletonUI(Unit& unit) : UnitVisual(unit) {
  UnitLook::ChooseSkin(unit);
  pm = std::make_shared<Pixmage>(UnitLook::Part(unit, "stand_00"), unit.pivot_x, unit.pivot_y);
  frames_move = Pixmage::GetFramesCount(UnitLook::Part(unit, "run_"));
  if (auto head = UnitLook::Head(unit)) AddChild(head);
  AddChild(pm);
  scale_x = scale_y = unit.scale;
  UnitLook::Follow(*this, unit, true);
}

void SkeletonUI::Frame() {
  std::shared_ptr<Unit> unit = u.lock();
  if (!unit) return;
  Unit& un = *unit;
  PhysVec v = UnitLook::Velocity(un);
  UnitLook::Follow(*this, un, true);
  // A hanging unit that moves sideways with its jet off matches none of these branches, so it
  // keeps its last pose and counter.
  if ((!un.hang && std::fabs(v.y) > 8) || un.jet_on) {
    now_pos = v.y > 0 ? "down" : "up";
    now_f = 0;
  } else if (un.h_move != 0 && !un.hang) {
    now_pos = "run";
    now_f += un.speed / 100 * Gh::MULT;
    if (now_f >= frames_move) now_f = 0;
  } else if (un.h_move == 0) {
    now_pos = "stand";
    now_f = 0;
  }
  UnitLook::ShowPose(*pm, un, now_pos, now_f, prv_pos, prv_f);
  // The unit's scale is multiplied in again because this line replaces the scale set by the
  // constructor; at h_move 0 the old facing stays.
  if (un.h_move != 0) scale_x = un.h_move * un.scale;
  if (un.jet_on) {
    // The offsets are mirrored with the facing: a bigbot looking right puffs at x + 4 and x - 9,
    // looking left at x - 4 and x + 9.
    double face = scale_x < 0 ? -1 : 1;
    double sy = y + un.pivot_y;
    if (un.type == "bigbot") {
      if (GuiRandom::Num() < 0.4 * Gh::MULT) UnitLook::Smoke(x + 4 * face, sy, 3);
      if (GuiRandom::Num() < 0.4 * Gh::MULT) UnitLook::Smoke(x - 9 * face, sy, 3);
    } else {
      UnitLook::Smoke(x, sy, 3);
    }
  }
}
