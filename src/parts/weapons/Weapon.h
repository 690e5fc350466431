#pragma once
#include <memory>
#include <optional>
#include <string>

#include "amap/Barrel.h"
#include "platform/physics/PhysVec.h"
#include "parts/weapons/Bullet.h"

class FieldBullet;

// One gun of the catalogue: its static description. Prices, ranges, muzzles and sounds come from
// FinishWeapons once the catalogue is built.
class Weapon {
 public:
  static constexpr int TYPE_REGULAR = 0;
  static constexpr int TYPE_GRENADE = 1;
  static constexpr int TYPE_SPECIAL = 2;
  static constexpr int TYPE_COLD = 3;
  static constexpr int TYPE_RAY = 4;

  int id;
  std::string name;
  double barrel_x_add = 0;
  double barrel_y_add = 0;
  double barrel_angle = 0;
  std::optional<Barrel> barrel;
  bool for_man = false;
  double pic_off_x = 0;
  double pic_off_y = 0;
  double scatter = 0;
  int max_casets = -1;
  bool bonus = false;
  int bullets_in_case = 9;
  int bullets_per_shoot = 1;
  bool automatic = true;
  bool one_by_one_realod = false;
  double case_reload = 1;
  double shoor_reload = 1;
  double pre_shoot_time = 0;
  double speed_add = 0;
  double damage_add = 0;
  int sound_range = 1;
  bool shop = false;
  BulletPtr bullets;
  int bullet_on_fly = 0;
  int bullet_on_hit = 0;
  int type = 0;
  int fx_shoot = 3;
  int light_shoot = 0;
  std::string sound_model = "middle";
  int sound_id = -1;
  double life_time_add = 0;
  double range = 0;
  int price = 0;
  double price_mult_add = 0;
  double damage_per_minute = 0;

  explicit Weapon(const std::string& n);
  void ShootsPerMinute(double n) { shoor_reload = 60 / n; }
  // A new bullet of one regular shot: kinds, damage, flight time and picture of this gun and its
  // prototype, and a velocity whose angle holds the random spread (the shooter turns it to the aim).
  std::shared_ptr<FieldBullet> fieldBullet() const;
  // The record of a beam's hit at a point: this gun's prototype and damage, the given velocity.
  std::shared_ptr<FieldBullet> GetRayBuller(double x, double y, PhysVec vector) const;

 private:
  // Never reset, so the guns of a rebuilt catalogue get new numbers.
  static inline int IDs = 0;
};
using WeaponPtr = std::shared_ptr<Weapon>;
