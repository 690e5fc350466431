/*
 * Takes one decision for a soldier from the alert seconds left in data slot SAD. While they last
 * and there is a controlled unit, h_move and fire follow from the distance to it; otherwise
 * FullStop picks an idle move.
 */
#include "game_core/SolderIQ.h"

#include <cmath>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/IQReader.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/Weapon.h"
#include "sys/RoundRandom.h"

namespace {
constexpr double ALERT = 5;  // seconds a soldier stays alert
}  // namespace

SolderIQ::SolderIQ(Unit& u) {
  const Unit* me = PlayerLogic::Controlled();
  double sad = u.data.Num(Data::SAD);
  PhysVec at = me ? IQReader::BodyAt(*me) : PhysVec{};
  const int dx = int(std::trunc(at.x - u.x)), dy = int(std::trunc(std::fabs(at.y - u.y)));
  if (sad > 0 && me) {
    sad -= Gh::DELTA;
    if (dx < 0 || (std::abs(dx) > 32 && dy < 48))
      u.h_move = dx < 0 ? -1 : 1;
    else
      u.h_move = 0;
    u.fire = u.w && u.w->weapon && std::abs(dx) < u.w->weapon->range;
  } else {
    // FullStop still runs in the step that notices the player, so walking at him and firing wait
    // for the next step.
    if (u.visual && me && dx > 0 && dy < 32) sad = ALERT;
    FullStop(u);
  }
  u.data.Set(Data::SAD, sad < 0 ? 0.0 : sad);
}

void SolderIQ::FullStop(Unit& u) {
  u.h_move = 0;
  // Half the time it stands still, else it goes left or right with equal chance.
  if (RoundRandom::Num() < 0.5) u.h_move = RoundRandom::Num() < 0.5 ? 1 : -1;
  u.fire = false;
  u.jump = false;
}
