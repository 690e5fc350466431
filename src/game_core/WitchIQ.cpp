/*
 * Runs one frame of a witch who patrols until RAGE is set, then plays a tongue attack over many
 * frames. All progress is kept in the unit's data slots, since the object lasts for a single call.
 * RageWitch ends an attack by clearing those slots, which returns her to patrol.
 */
#include "game_core/WitchIQ.h"

#include <cmath>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Unit.h"
#include "game_core/FxLogic.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/IQReader.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "parts/fx/Fxs.h"
#include "sys/RoundRandom.h"

namespace {
constexpr double REACH = 128;  // px the tongue shoots out
constexpr double CATCH = 12;   // px from the tip that catch the controlled unit
}  // namespace

WitchIQ::WitchIQ(Unit& u) {
  PhysVec at = IQReader::BodyAt(u);
  if (!u.data.Has(Data::SLOT_1)) u.data.Set(Data::SLOT_1, at.y);
  at.y = u.data.Num(Data::SLOT_1) + std::sin(2 * Gh::TIME) * 3;
  IQReader::Place(u, at);
  u.infire = 0;
  Unit* me = PlayerLogic::Controlled();
  // Zero when there is no controlled unit, so each use of it below is guarded by me.
  const PhysVec pl = me ? IQReader::BodyAt(*me) : PhysVec{};
  if (u.data.Get(Data::RAGE).Truthy()) {
    if (me) u.scale_x = pl.x < at.x ? -1 : 1;
    if (u.visual) {
      // A phase of 0 means no lick has begun; 0.01 marks it as started, so the reach is set once
      // per lick.
      if (u.data.Num(Data::SLOT_3) == 0) {
        u.data.Set(Data::SLOT_3, 0.01);
        u.data.Set(Data::SLOT_5, REACH);
      }
      RageWitch(u, me);
    } else {
      u.data.Remove(Data::RAGE);
      u.data.Set(Data::SLOT_3, 0.0);
      u.data.Set(Data::SLOT_2, 0.0);
      SwitchPlace(u);
    }
    return;
  }
  if (me && std::fabs(pl.y - at.y) < 10) {
    // Positive means in front of her. At x 100 facing left, a player at 40 gives 60 and is
    // attacked; one 20 px behind gives -20 and is also near enough.
    const int f = int(std::trunc((pl.x - at.x) * u.scale_x));
    if (std::abs(f) < 26 || (f > 0 && f < 84)) {
      u.data.Set(Data::RAGE, true);
      return;
    }
  }
  const Logic* logic = Logic::Now();
  if (logic && logic->HasExtent()) {
    // Turns only when facing the near edge, so she doesn't flip back and forth inside the 32 px
    // margin.
    if (u.scale_x == -1 && at.x < logic->min_x + 32)
      u.scale_x = 1;
    else if (u.scale_x == 1 && at.x > logic->max_x - 32)
      u.scale_x = -1;
  }
  at.x += u.speed * Gh::MULT * u.scale_x;
  IQReader::Place(u, at);
}

void WitchIQ::RageWitch(Unit& u, Unit* victim) {
  const bool held = u.data.Get(Data::SLOT_4).Truthy();
  double phase = u.data.Num(Data::SLOT_3) + 0.02 * Gh::MULT * (held ? 0.3 : 1);
  // The sine takes the length from 0 up to full at phase 0.5 and back to 0 at phase 1. A held
  // victim slows the phase to 0.3 of its pace.
  double length = std::sin(phase * M_PI) * u.data.Num(Data::SLOT_5);
  const PhysVec at = IQReader::BodyAt(u);
  PhysVec tip{at.x + length * u.scale_x, at.y};
  u.data.Set(Data::SLOT_3, phase);
  u.data.Set(Data::SLOT_2, length);
  if (!held && victim) {
    const PhysVec v = IQReader::BodyAt(*victim);
    if (std::hypot(v.x - tip.x, v.y - tip.y) < CATCH) {
      u.data.Set(Data::SLOT_4, true);
      // The caught length becomes the new peak and the phase jumps to 0.5, where the sine is 1.
      // Caught at 90 px, the tongue therefore shrinks from 90 without a jump.
      u.data.Set(Data::SLOT_5, length);
      u.data.Set(Data::SLOT_3, 0.5);  // pulling back from here
      phase = 0.5;
    }
  }
  const bool holding = u.data.Get(Data::SLOT_4).Truthy();
  if (holding && victim) {
    IQReader::SetVelocity(*victim, {0, 0});
    IQReader::Place(*victim, tip);
  }
  if (phase > 1) {
    // A victim held to the end dies, and a miss moves her away. If the held unit has vanished,
    // neither happens.
    if (holding && victim)
      victim->hp = 0;
    else if (!holding)
      SwitchPlace(u);
    u.data.Remove(Data::SLOT_4);
    u.data.Set(Data::SLOT_3, 0.0);
    u.data.Set(Data::SLOT_2, 0.0);
    u.data.Remove(Data::RAGE);
  }
}

void WitchIQ::SwitchPlace(Unit& u) {
  const Logic* now = Logic::Now();
  if (!now) return;
  FxLogic* fx = now->fx_logic.get();
  const Logic& logic = *now;
  PhysVec at = IQReader::BodyAt(u);
  const int blink = Fxs::IdOf("blink");
  if (fx) fx->PlaceFx(at.x, at.y, 0, blink, 2);
  // Stays 32 px clear of both edges: a room from 0 to 640 gives 32 to 608. Without an extent she
  // keeps her x.
  if (logic.HasExtent()) at.x = logic.min_x + 32 + (logic.max_x - logic.min_x - 64) * RoundRandom::Num();
  IQReader::Place(u, at);
  u.scale_x = RoundRandom::Num() > 0.49 ? 1 : -1;
  if (fx) fx->PlaceFx(at.x, at.y, 0, blink);
}
