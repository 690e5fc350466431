#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "parts/weapons/Bullet.h"
#include "parts/weapons/Weapon.h"

class Uman;
class FieldWeapon;

// The weapon catalogue (Game::wp): every gun by name, the bullet prototypes, the shop list and the
// largest values over the shop guns that scale the shop's bars.
class WeArePons {
 public:
  std::map<std::string, WeaponPtr> weapons;
  std::vector<BulletPtr> bullets;
  std::vector<WeaponPtr> shop;
  int MAX_DAMAGE = 0;
  double MAX_RELOAD = 0;
  double MIN_RELOAD = 100;
  double MAX_RATE = 0;

  WeArePons();
  virtual ~WeArePons();

  // Rebuilds bullets and guns; FinishWeapons must run again afterwards. The maxima stay.
  void InitAll();
  void ShakeBullets();
  WeaponPtr Gun(const std::string& name) const;
  BulletPtr GetBullet(int id) const;
  // The prototype of one of Bullet's id statics, which the catalogue sets before any gun takes one: an id
  // that finds none (-1, the statics not set yet) is a broken promise (sys/Check.h).
  BulletPtr Prototype(int id) const;
  static int OneShootDamage(const Weapon& w);
  // Coins to pay for the new gun when the old one is given back: new - 0.7 x old, rounded up.
  static int GetRealPrice(const Weapon& new_gun, const Weapon* old_gun);
  // A hero whose gun is no catalogue gun a hero can carry gets a free gun.
  void GetUmanNameGun(Uman& u);
  void FreeGun(Uman& u);
  // The same for hero 0, 1 or 2 of the roster (the first-run reset).
  void FreeGun(int hero);
  static const char* const FREE_GUNS[3];
  // The held gun of a unit created with a gun name; an unknown name leaves it unarmed (nullptr).
  static std::shared_ptr<FieldWeapon> FieldWeaponOf(const std::string& name);
};
