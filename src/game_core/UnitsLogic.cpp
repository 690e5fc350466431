#include "game_core/UnitsLogic.h"

#include <cmath>

#include "Game.h"
#include "amap/Teams.h"
#include "game_core/FxLogic.h"
#include "game_core/Logic.h"
#include "parts/coins/Coiner.h"
#include "parts/uman/Uman.h"
#include "parts/weapons/Bullet.h"
#include "parts/weapons/FieldBullet.h"
#include "platform/physics/PhysBody.h"
#include "playerdata/User.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/screen/Field.h"

void UnitsLogic::Frame() {}

void UnitsLogic::RoomClean() {
  GrubwickTheGame* g = Game::g;
  if (!g || !g->map || !g->map->room) return;
  for (const UnitPtr& u : g->map->room->units) {
    if (!u) continue;
    if (g->fzx && u->f_body) g->fzx->DrawUnit(*u, false);
    if (g->field && u->visual) g->field->UnitField(*u, false);
    u->f_body.reset();
    u->visual.reset();
  }
}

void UnitsLogic::Clean() {}

void UnitsLogic::BulletHitUnit(FieldBullet& b, Unit& u) {
  GrubwickTheGame* g = Game::g;
  if (g && g->logic && g->logic->fx_logic)
    g->logic->fx_logic->Chipper(std::atan2(b.vec.y, b.vec.x) - M_PI, std::hypot(b.vec.x, b.vec.y), b.x, b.y,
                                std::trunc(b.damage / 10.0), u.material_id);
  if (b.bullet) u.infire += b.bullet->add_fire;
  if (u.hp_basic > 0) {
    const bool was_alive = u.hp > 0;
    u.hp -= b.damage;
    // The hit that kills pays; later hits on the dying unit do not.
    if (was_alive && u.hp <= 0 && b.team == Teams::PLAYER && (u.team_id & (Teams::BAD | Teams::ZOMBIES)) != 0) {
      if (b.umn) {
        b.umn->score += int(std::fabs(u.hp_basic));
        if (Game::user && Game::user->profile) Game::user->profile->killed_emn += 1;
      }
      if (Game::coiner) Game::coiner->AddToLevelCoins(std::trunc(u.hp_basic / 2), true, u.x, u.y);
    }
  }
  if (b.bullet && b.bullet->mass && u.f_body) u.f_body->ApplyImpulse(b.vec * (b.bullet->mass * 100.0), {b.x, b.y});
}
