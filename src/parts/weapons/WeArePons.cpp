/*
 * Owns the weapon catalogue, rebuilds it and answers lookup, damage and price questions. A rebuild
 * has a fixed order: the prototypes are created, ShakeBullets writes their indexes into Bullet's
 * id statics, and the gun groups then fetch prototypes through those ids.
 */
#include "parts/weapons/WeArePons.h"

#include <cmath>
#include <stdexcept>

#include "Game.h"
#include "amap/Unit.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/Bullet.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/InitBullets.h"
#include "parts/weapons/InitWeapons.h"
#include "sys/Check.h"
#include "sys/Sys.h"
#include "sys/RoundRandom.h"

// These must stay guns with for_man set, or GetUmanNameGun would reject its own choice and draw
// again at the next call.
const char* const WeArePons::FREE_GUNS[3] = {"ak", "hugo1987", "hvd"};

WeArePons::WeArePons() {
  Game::wp.Enter(this);
  InitAll();
  Sys::Out("Guns are ready!", "WeArePons", true);
}

WeArePons::~WeArePons() {
  Bullet::ForgetIds();
  Game::wp.Leave(this);
}

std::shared_ptr<FieldWeapon> WeArePons::FieldWeaponOf(const std::string& name) {
  try {
    return std::make_shared<FieldWeapon>(name);
  } catch (const std::exception& e) {
    Sys::ErrorCatcher(SysError::Of(e), "Unit weapon " + name, "WeArePons");
    return nullptr;
  }
}

void WeArePons::InitAll() {
  weapons.clear();
  bullets.clear();
  shop.clear();
  InitBullets{*this};
  ShakeBullets();
  InitWeapons{*this};
}

void WeArePons::ShakeBullets() {
  for (size_t i = 0; i < bullets.size(); ++i) {
    std::string upper = bullets[i]->name;
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    // br_big, for example, is looked up as BR_BIG and offers its index 5; a name without a static
    // is passed over.
    if (int* id = Bullet::IdNamed(upper)) *id = int(i);
    bullets[i]->name.clear();
  }
}

WeaponPtr WeArePons::Gun(const std::string& name) const {
  auto it = weapons.find(name);
  return it == weapons.end() ? nullptr : it->second;
}

BulletPtr WeArePons::Prototype(int id) const {
  BulletPtr proto = GetBullet(id);
  GW_CHECK(proto, "a gun asked for a bullet prototype the catalogue has not numbered");
  return proto;
}

BulletPtr WeArePons::GetBullet(int id) const {
  if (id < 0 || id >= int(bullets.size())) return nullptr;
  return bullets[size_t(id)];
}

int WeArePons::OneShootDamage(const Weapon& w) {
  double base = w.bullets ? w.bullets->damage : 0;
  // The sum is multiplied before rounding up: hugo1992 gives (10 + 5) x 4 = 60.
  return int(std::ceil((base + w.damage_add) * w.bullets_per_shoot));
}

// The result is negative when 0.7 of the old price exceeds the new one: 100 against 1000 gives
// about -600.
int WeArePons::GetRealPrice(const Weapon& new_gun, const Weapon* old_gun) {
  // In doubles as written: 0.7 x a price is not exact, so 490 against 700 costs 1, as the shop has always
  // charged.
  return int(std::ceil(new_gun.price - (old_gun ? old_gun->price : 0) * 0.7));
}

void WeArePons::GetUmanNameGun(Uman& u) {
  WeaponPtr w = Gun(u.weapon);
  if (!w || !w->for_man) FreeGun(u);
}

void WeArePons::FreeGun(Uman& u) {
  // The upper bound follows the length of FREE_GUNS, so the two change together.
  u.weapon = FREE_GUNS[RoundRandom::Int(0, 2)];
}

void WeArePons::FreeGun(int hero) {
  if (!Game::uman) return;
  if (auto u = Game::uman->Hero(hero)) FreeGun(*u);
}
