/*
 * Turns the unit's movement into a pose name and a running frame counter, which ShowPose makes
 * into a picture. Frame also swaps the weapon picture when the held weapon's id changes. The
 * constructor counts the run and climb frames first and then calls Frame, so pose, weapon and
 * place are right from the start.
 */
#include "game_core/screen/fieldunits/ManUI.h"

#include <cmath>

#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/screen/fieldunits/UnitLook.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/Weapon.h"
#include "sys/Pixmage.h"
#include "sys/GuiRandom.h"

ManUI::ManUI(Unit& unit) : UnitVisual(unit) {
  UnitLook::ChooseSkin(unit);
  pm = std::make_shared<Pixmage>(UnitLook::Part(unit, "stand_00"), unit.pivot_x, unit.pivot_y);
  AddChild(pm);
  frames_move = Pixmage::GetFramesCount(UnitLook::Part(unit, "run_"));
  frames_climb = Pixmage::GetFramesCount(UnitLook::Part(unit, "climb_"));
  scale_x *= unit.scale_x;
  Frame();
}

// The handle taken here ends with the call, so the pointer does not keep the unit alive; it is
// null once the unit is gone.
OnS* ManUI::Onsi() const { return u.lock().get(); }

void ManUI::Frame() {
  std::shared_ptr<Unit> unit = u.lock();
  if (!unit) return;
  Unit& un = *unit;
  // The id is remembered even for a weapon that men do not show, so this block runs once per
  // change and not on every frame.
  if (un.w && un.w->weapon && un.w->weapon->id != weap_now) {
    if (weap) weap->RemoveFromParent();
    weap.reset();
    weap_now = un.w->weapon->id;
    if (un.w->weapon->for_man) {
      weap = std::make_shared<Pixmage>("w" + un.w->weapon->name);
      weap->x = un.w->weapon->pic_off_x;
      weap->y = un.w->weapon->pic_off_y;
      AddChild(weap);
    }
  }
  PhysVec v = UnitLook::Velocity(un);
  UnitLook::Follow(*this, un, true);
  // Flight is tested first and wins over running and hanging when the jet is on. A vertical speed
  // of 8 or less still counts as standing or running; positive y is downwards.
  if ((!un.solid_ground && !un.hang && std::fabs(v.y) > 8) || un.jet_on) {
    now_pos = v.y > 0 ? "down" : "up";
    now_f = 0;
  } else if (un.h_move != 0) {
    if (!un.hang) {
      now_pos = "run";
      // With MULT at 1, a speed of 200 moves the run on by one picture a call; climbing needs 500
      // for the same.
      now_f += un.speed / 200 * Gh::MULT;
      if (now_f >= frames_move) now_f = 0;
    } else if (un.v_move != -1) {
      now_pos = "hang";
      now_f = 0;
    } else {
      now_pos = "climb";
      now_f += un.speed / 500 * Gh::MULT;
      if (now_f >= frames_climb) now_f = 0;
      if (now_f < 0) now_f = frames_climb - 1;
    }
  } else {
    now_pos = "stand";
    now_f = 0;
  }
  UnitLook::ShowPose(*pm, un, now_pos, now_f, prv_pos, prv_f);
  // Nothing is set at h_move 0, so a man who stops keeps facing the way he last went.
  if (un.h_move != 0) scale_x = un.h_move;
  if (un.jet_on) {
    if (GuiRandom::Num() < 0.3 * Gh::MULT) UnitLook::Smoke(x + 2, y + 6, 3);
    if (GuiRandom::Num() < 0.3 * Gh::MULT) UnitLook::Smoke(x - 2, y + 6, 3);
  }
}
