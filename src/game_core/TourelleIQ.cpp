/*
 * Runs one look of a turret and leaves the outcome in the unit's fields. ChekInZone is both test
 * and action, since on success it sets the aim and starts the fire; Relax stops the fire. The
 * damage roll comes last because Damage overrides iq and fire, whatever the look decided.
 */
#include "game_core/TourelleIQ.h"

#include <cmath>

#include "Game.h"
#include "amap/Unit.h"
#include "game_core/Behaviour.h"
#include "game_core/FxLogic.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/IQReader.h"
#include "game_core/Logic.h"
#include "game_core/MapLogic.h"
#include "game_core/OnFrame.h"
#include "parts/fx/Fxs.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/Weapon.h"
#include "sys/RoundRandom.h"

namespace {
constexpr double LOOK = 2;  // seconds between looks
constexpr int TOURELLE_SPARK = 0;

void TurnRound(Unit& u) { u.scale_x = u.scale_x == 1 ? -1 : 1; }
}  // namespace

TourelleIQ::TourelleIQ(Unit& u, int player_x, int player_y, bool player_present) {
  if (player_present && u.w) {
    if (!ChekInZone(u, player_x, player_y)) {
      // When the second check fails too, the turret stays turned, so it swings round at each look
      // that finds nobody.
      TurnRound(u);
      if (!ChekInZone(u, player_x, player_y)) Relax(u);
    }
  } else if (player_present) {
    u.iq = Behaviour::TOURELLE_QUITE;
  } else {
    TurnRound(u);
    Relax(u);
  }
  u.iq_timer = LOOK;
  if (u.hp < 20 && RoundRandom::Num() < 0.2) Damage(u);
}

bool TourelleIQ::ChekInZone(Unit& u, int px, int py) {
  // Distance along the facing, negative behind: for a turret at x 100 facing left, a player at 40
  // is 60 ahead and one at 130 is at -30. Without a weapon the range is 0 and no distance passes.
  const double forward = u.scale_x == 1 ? px - u.x : u.x - px;
  const double range = u.w && u.w->weapon ? u.w->weapon->range : 0;
  if (!(forward > 6 && forward < range && std::fabs(py - u.y) < 20)) return false;
  if (!IQReader::InScope(u)) return false;
  const MapLogic* map_logic = Logic::Of<MapLogic>();
  if (!map_logic || !map_logic->FreeWayChekSimple(u.x, u.y, px, py)) return false;
  u.view_dir = u.scale_x == 1 ? 0 : M_PI;
  u.fire = true;
  return true;
}

void TourelleIQ::Relax(Unit& u) {
  u.iq_timer = LOOK;
  u.fire = false;
  u.view_dir = u.scale_x == 1 ? 0 : M_PI;
}

void TourelleIQ::Damage(Unit& u) {
  FxLogic* fx = Logic::Of<FxLogic>();
  if (fx) {
    fx->AddChipRound(u.x, u.y, TOURELLE_SPARK, int(RoundRandom::Num() * 8), 6);
    if (IQReader::InScope(u)) fx->PlaceFx(u.x, u.y, 0, Fxs::IdOf("bigblow"));
  }
  u.iq = Behaviour::BROKEN;
  u.fire = RoundRandom::Num() < 0.5;
  u.on_frame_ID = OnFrame::FX_LOT_SPARKS;
}
