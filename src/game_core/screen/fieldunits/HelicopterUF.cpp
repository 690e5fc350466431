/*
 * Drives the rotors, the chop sound and the unit's lift from one number, tail_speed, kept between
 * 0 and 1. Frame saves it in the unit's data and the constructor reads it back, so a rebuilt
 * visual keeps its speed. The constructor turns the engine on when there is a head to show; with
 * the engine off the speed fades away.
 */
#include "game_core/screen/fieldunits/HelicopterUF.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/screen/fieldunits/UnitLook.h"
#include "snd/SounDuck.h"
#include "sys/Pixmage.h"
#include "sys/GuiRandom.h"

namespace {
constexpr const char* kTailSpeed = "tail_speed";
}

HelicopterUF::HelicopterUF(Unit& unit) : UnitVisual(unit) {
  UnitLook::ChooseSkin(unit);
  double kept = unit.data.Get(kTailSpeed).Num();
  if (unit.data.Has(kTailSpeed) && kept != 0)
    tail_speed = kept;
  else
    unit.data.Set(kTailSpeed, 0.0);
  auto body = std::make_shared<Pixmage>(UnitLook::Main(unit), unit.pivot_x, unit.pivot_y);
  if (!unit.shared_data) unit.shared_data = std::make_shared<SharedData>();
  SharedData& sd = *unit.shared_data;

  spiner = std::make_shared<Pixmage>(UnitLook::Part(unit, "tail"));
  // The pivot is measured once and then kept in the shared data; a FIXPIV already set there keeps
  // the given pivot instead. The tail rotor turns about its centre, while the top rotor below is
  // pivoted at the middle of its bottom edge, so its height is not halved.
  if (!UnitLook::SharedValue(unit, Data::SD_FIXPIV).Truthy()) {
    sd[Data::SD_PIVX] = UnitLook::PicWidth(*spiner) / 2;
    sd[Data::SD_PIVY] = UnitLook::PicHeight(*spiner) / 2;
    sd[Data::SD_FIXPIV] = true;
  }
  spiner->pivot_x = UnitLook::Shared(unit, Data::SD_PIVX);
  spiner->pivot_y = UnitLook::Shared(unit, Data::SD_PIVY);
  spiner->x = UnitLook::Shared(unit, Data::SD_SPINX);
  spiner->y = UnitLook::Shared(unit, Data::SD_SPINY);

  top_tail = std::make_shared<Pixmage>(UnitLook::Part(unit, "top_0"));
  if (!UnitLook::SharedValue(unit, Data::SD_TOPSPIN_PIVOTS).Truthy()) {
    sd[Data::SD_TOPSPIN_PIVOTS] = true;
    sd[Data::SD_TOPSPIN_PX] = UnitLook::PicWidth(*top_tail) / 2;
    sd[Data::SD_TOPSPIN_PY] = UnitLook::PicHeight(*top_tail);
  }
  top_tail->pivot_x = UnitLook::Shared(unit, Data::SD_TOPSPIN_PX);
  top_tail->pivot_y = UnitLook::Shared(unit, Data::SD_TOPSPIN_PY);
  top_tail->x = UnitLook::Shared(unit, Data::SD_TOPSPIN_X);
  top_tail->y = UnitLook::Shared(unit, Data::SD_TOPSPIN_Y);

  if (auto head = UnitLook::Head(unit)) {
    AddChild(head);
    eng_on = true;
  }
  AddChild(body);
  AddChild(spiner);
  AddChild(top_tail);
  UnitLook::Follow(*this, unit, false);
}

void HelicopterUF::Frame() {
  std::shared_ptr<Unit> unit = u.lock();
  if (!unit) return;
  Unit& un = *unit;
  UnitLook::Follow(*this, un, false);
  top_s += tail_speed;
  // The picture flips on each call that leaves the fraction above 0.5. From 0 at speed 0.25 the
  // fractions run 0.25, 0.5, 0.75, 0, which is one flip in four calls.
  if (top_s - std::floor(top_s) > 0.5) top_f = top_f == 0 ? 1 : 0;
  // Speed rises evenly, in about 100 calls from 0 to 1 when MULT is 1. It falls by 2% a call, so
  // full speed takes about 228 calls to reach 0.01, where it drops to 0 and the top rotor rests on
  // frame 0.
  if (eng_on) {
    if (tail_speed < 1)
      tail_speed += 0.01 * Gh::MULT;
    else
      tail_speed = 1;
  } else if (tail_speed > 0.01) {
    tail_speed *= 0.98;
  } else {
    tail_speed = 0;
    top_f = 0;
  }
  if (tail_speed != 0) {
    chop += tail_speed;
    // The sound plays when the rounded sum is a multiple of 7: at full speed, every seventh call.
    // The test for more than 1 is needed because a sum below 0.5 rounds to 0, which is also a
    // multiple of 7.
    if (chop > 1 && long(std::floor(chop + 0.5)) % 7 == 0) {
      if (Game::sound) Game::sound->GameSound("chop", x, y, 0.5 + 0.5 * GuiRandom::Num());
      chop = 0;
    }
  }
  // A rise can pass the limit, as from 0.995 to 1.005, so the speed is clamped before it reaches
  // the unit.
  tail_speed = std::clamp(tail_speed, 0.0, 1.0);
  if (top_f != top_fn) {
    top_fn = top_f;
    top_tail->SwitchTexture(UnitLook::Part(un, "top_" + std::to_string(top_fn)));
  }
  un.antigravity = tail_speed;
  un.data.Set(kTailSpeed, tail_speed);
  spiner->rotation += tail_speed * Gh::MULT;
}
