/*
 * Steps the gun by one frame: it swings the barrel, then either runs the player's shot or resets
 * the shot state when nobody drives. The shot lives in two data slots, the shell and a frame
 * countdown, and the gun is ready again once the shell slot is empty.
 */
#include "game_core/ArtGunOnFramer.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Unit.h"
#include "game_core/BulletsLogic.h"
#include "game_core/Camera.h"
#include "parts/weapons/FieldBullet.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/IQReader.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "parts/weapons/Bullet.h"

namespace {
constexpr double REST = 60;  // frames the camera stays where the shell ended
}  // namespace

ArtGunOnFramer::ArtGunOnFramer(Unit& u) {
  if (u.h_move != 0 && u.speed > 0) {
    // A larger speed turns more slowly: with h_move 1 and MULT 1, speed 2 gives pi / 120 a frame.
    u.view_dir += u.h_move * M_PI / (u.speed * 60) * Gh::MULT;
    u.view_dir = std::clamp(u.view_dir, -M_PI, 0.0);  // never below the horizontal
  }
  const PlayerLogic* p = Logic::Of<PlayerLogic>();
  if (p && p->mainunit.get() == &u) {
    MainUnitBeh(u);
  } else {
    // Leaving the gun forgets the shell and clears the controls, so the next driver starts ready
    // to fire and with the barrel still.
    u.data.Remove(Data::SLOT_1);
    u.data.Set(Data::SLOT_2, 0);
    u.fire = false;
    u.h_move = 0;
  }
}

// Needs a running round with a player logic, which the constructor has just found.
void ArtGunOnFramer::MainUnitBeh(Unit& u) {
  Logic& logic = *Logic::Now();
  BulletsLogic* bullets = logic.bullets_logic.get();
  std::shared_ptr<FieldBullet> shell = u.data.Get(Data::SLOT_1).BulletRef();
  if (!shell) {
    if (!u.fire || !bullets) return;
    const PhysVec at = IQReader::BodyAt(u);
    shell = bullets->MakeFieldBullet(at.x, at.y, Bullet::RK_ARTGUN, u.view_dir, u.team_id);
    if (!shell) return;
    u.data.Set(Data::SLOT_2, REST);
    u.data.Set(Data::SLOT_1, shell);
    return;
  }
  double rest = u.data.Num(Data::SLOT_2);
  if (rest > 0) {
    // The countdown stands at 60 while the shell flies and falls by one a frame once it is gone.
    // The slot's reference keeps the shell's last x, y readable for the camera.
    if (!bullets || !bullets->BulletIsLive(shell)) u.data.Set(Data::SLOT_2, rest = std::max(0.0, rest - 1));
    logic.player_logic->skipcam = true;
    if (logic.camera) logic.camera->SetTarget(shell->x, shell->y);
    return;
  }
  // Only the empty slot allows a shot, so the next one can start a frame later at the earliest.
  u.data.Remove(Data::SLOT_1);
}
