#include "game_core/BulletsLogic.h"

#include <algorithm>

#include "Game.h"
#include "amap/Unit.h"
#include "game_core/FieldBullet.h"
#include "parts/weapons/Bullet.h"
#include "parts/weapons/WeArePons.h"
#include "parts/weapons/FieldWeapon.h"

void BulletsLogic::Frame() { field_vec.reset(); }

void BulletsLogic::Clean() {}

void BulletsLogic::Shot(Unit& u) {
  // One round leaves the magazine per shot; an automatic gun then waits its rate.
  FieldWeapon* w = u.w.get();
  if (!w || !w->weapon || w->hold_fire > 0) return;
  if (w->bullets_count <= 0) {
    ReloadWeapon(u);
    return;
  }
  w->reload_time = 0;
  w->bullets_count -= 1;
  w->shoot += 1;
  w->hold_fire = w->weapon->automatic ? w->weapon->shoor_reload : 0;
}

void BulletsLogic::ReloadWeapon(Unit& u) {
  FieldWeapon* w = u.w.get();
  if (w && w->weapon && w->bullets_count < w->weapon->bullets_in_case) {
    int n = w->weapon->bullets_in_case - w->bullets_count;
    if (w->bullets_balance >= 0) {
      n = std::min(n, w->bullets_balance);
      w->bullets_balance -= n;
    }
    if (n > 0) {
      w->bullets_count += n;
      w->hold_fire = w->reload_time = w->weapon->case_reload;
    }
  }
  u.reload = false;
}

void BulletsLogic::Blow(int, int, int) {}

// Flying bullets come with the bullets logic.
void BulletsLogic::ApearBullet(double, double, int, double, int) {}

std::shared_ptr<FieldBullet> BulletsLogic::MakeFieldBullet(double x, double y, int bullet_id, double, int team, bool) {
  std::shared_ptr<Bullet> proto = Game::wp ? Game::wp->GetBullet(bullet_id) : nullptr;
  if (!proto) return nullptr;
  auto b = std::make_shared<FieldBullet>();
  b->x = x;
  b->y = y;
  b->team = team;
  b->bullet = proto;
  return b;
}

bool BulletsLogic::BulletIsLive(const std::shared_ptr<FieldBullet>&) const { return false; }
