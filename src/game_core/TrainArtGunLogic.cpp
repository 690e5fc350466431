/*
 * Does one frame in two parts: the gun moves or turns, then works on its next rocket. Both use
 * `probe`, a height near the gun's bottom: the way ahead is tested there, and a target counts as
 * above only when higher than it. The count in SLOT_1 stands still while no target is above.
 */
#include "game_core/TrainArtGunLogic.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/BulletsLogic.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/IQReader.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "parts/weapons/Bullet.h"
#include "platform/physics/PhysBody.h"
#include "sys/RoundRandom.h"

namespace {
constexpr double STRIKE_EVERY = 180;  // frames between rockets
constexpr double STRIKE_HEIGHT = 200;  // px above the target where a rocket appears
}  // namespace

TrainArtGunLogic::TrainArtGunLogic(Unit& u) {
  GrubwickTheGame* g = Game::g;
  if (!g || !Logic::Now() || !g->map || !g->map->room) return;
  if (u.h_move == 0) u.h_move = RoundRandom::Num() < 0.5 ? -1 : 1;
  PhysVec at = IQReader::BodyAt(u);
  const double probe = std::trunc(at.y + u.pivot_y - 8);  // 8 px above its bottom
  if (g->map->IsTagNotAWall(at.x + (u.pivot_x + 1) * u.h_move, probe)) {
    // Speed is in px per second at 60 frames: a speed of 60 gives 1 px a frame, times Gh::MULT.
    at.x += u.speed / 60 * u.h_move * Gh::MULT;
    if (u.f_body) u.f_body->SetPosition(at);
    u.x = at.x;
  } else {
    u.h_move = -u.h_move;
  }
  const Unit* me = PlayerLogic::Controlled();
  if (!me) return;
  const PhysVec target = IQReader::BodyAt(*me);
  if (!(target.y < probe)) return;
  const double wait = u.data.Num(Data::SLOT_1);
  if (wait <= 0) {
    // With Gh::MULT at 1 the count is back at 0 after 180 calls, and the next one fires.
    u.data.Set(Data::SLOT_1, STRIKE_EVERY);
    if (BulletsLogic* bullets = Logic::Of<BulletsLogic>())
      bullets->ApearBullet(target.x - 16 + RoundRandom::Num() * 32, target.y - STRIKE_HEIGHT, Bullet::RK_AIRSTRIKER,
                           M_PI / 2);
  } else {
    u.data.Set(Data::SLOT_1, std::max(0.0, wait - Gh::MULT));
  }
}
