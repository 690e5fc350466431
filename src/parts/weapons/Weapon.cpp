/*
 * Makes field bullets by adding a gun's offsets to its shared prototype's values at the moment of
 * the shot. fieldBullet rolls a random speed and angle, while GetRayBuller takes the point and
 * vector as given.
 */
#include "parts/weapons/Weapon.h"

#include <cmath>

#include "parts/weapons/FieldBullet.h"
#include "sys/Pixmage.h"
#include "sys/RoundRandom.h"

Weapon::Weapon(const std::string& n) : id(IDs++), name(n) {}

std::shared_ptr<FieldBullet> Weapon::fieldBullet() const {
  auto b = std::make_shared<FieldBullet>();
  if (!bullets) return b;  // a melee gun fires nothing
  const Bullet& p = *bullets;
  b->bullet = bullets;
  // 0 means no override, so a gun cannot force kind 0 onto a prototype that has another.
  b->on_fly = bullet_on_fly != 0 ? bullet_on_fly : p.on_fly_PROTO;
  b->on_hit = bullet_on_hit != 0 ? bullet_on_hit : p.on_hit_PROTO;
  b->damage = int(damage_add + p.damage);
  b->life_time = life_time_add + p.life_time;
  b->pix = std::make_shared<Pixmage>("bl_" + p.sprite, p.pivot_x, p.pivot_y);
  const double speed = speed_add + p.speed_or_range + (p.speed_var > 0 ? RoundRandom::Num() * p.speed_var : 0);
  // A roll of 0 gives minus half the scatter, and 0.5 gives straight ahead along x.
  const double angle = -scatter / 2 + scatter * RoundRandom::Num();
  b->vec = {std::cos(angle) * speed, std::sin(angle) * speed};
  return b;
}

std::shared_ptr<FieldBullet> Weapon::GetRayBuller(double x, double y, PhysVec vector) const {
  auto b = std::make_shared<FieldBullet>();
  b->bullet = bullets;
  b->damage = int(damage_add + (bullets ? bullets->damage : 0));
  b->x = x;
  b->y = y;
  b->vec = vector;
  return b;
}
