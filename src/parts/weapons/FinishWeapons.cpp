/*
 * Completes every gun in the catalogue once its basic values are set: shot sound, barrel, range
 * and fire rate. Guns a hero can carry and the shop may sell are also priced and listed by rising
 * price. Pricing widens the catalogue's damage and reload limits as well, so these cover the
 * shop's guns.
 */
#include "parts/weapons/FinishWeapons.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "parts/weapons/WeArePons.h"
#include "platform/files/FileSystem.h"
#include "playerdata/User.h"
#include "snd/SounDuck.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

namespace {
bool AppFile(const std::string& path) { return Sys::disk && FileSystem::IsFile(Sys::disk->folder_app + path); }
}  // namespace

void FinishWeapons::Price(WeArePons& wp, Weapon& w) {
  const int one = WeArePons::OneShootDamage(w);
  const double add_fire = w.bullets ? w.bullets->add_fire : 0;
  const int burn = int(one + add_fire * 30);
  // With 10 bullets of damage 20, 0.1 s a shot and a 2 s reload, a cycle lasts 3 s, giving 4000 a
  // minute. With no price_mult_add or fire, 4000 / 450 * 300 rounds up to 2667 and is cut to 2660.
  w.damage_per_minute =
      std::floor(60 / (w.case_reload + w.bullets_in_case * w.shoor_reload) * one * w.bullets_in_case + 0.5);
  double factor = w.damage_per_minute / 450 + w.price_mult_add;
  if (add_fire > 0) factor *= 1.2;
  int price = int(std::ceil(factor * 300));
  w.price = price - price % 10;
  wp.MAX_DAMAGE = std::max(wp.MAX_DAMAGE, burn);
  wp.MAX_RELOAD = std::max(wp.MAX_RELOAD, w.case_reload);
  wp.MIN_RELOAD = std::min(wp.MIN_RELOAD, w.case_reload);
  wp.MAX_RATE = std::max(wp.MAX_RATE, w.shoor_reload);
}

FinishWeapons::FinishWeapons() {
  Sys::Out("Finishing weapons", "FinishWeapons");
  WeArePons* wp = Game::wp;
  if (!wp) return;
  const bool auto_fire = Game::user && Game::user->settings.auto_fire;
  for (auto& [name, gp] : wp->weapons) {
    Weapon& w = *gp;
    w.price = 0;
    if (Game::sound) Game::sound->SetWeaponShootId(w);
    w.barrel.emplace(w.barrel_x_add, w.barrel_y_add, w.barrel_angle, true);
    if (w.type == Weapon::TYPE_COLD) {
      w.range = 4;
    } else if (w.type == Weapon::TYPE_RAY) {
      w.range = w.speed_add + (w.bullets ? w.bullets->speed_or_range : 0);
    } else if (w.bullets) {
      // Seconds times pixels per frame at 60 frames: a life time of 2 and a speed of 4.6 reach
      // 552.
      w.range = (w.bullets->life_time + w.life_time_add) * (w.bullets->speed_or_range + w.speed_add) * 60;
    }
    if (w.for_man) w.for_man = AppFile("textures/weapon/" + name + ".png");
    // Must precede Price, so a gun that is not automatic is priced at 250 shots a minute.
    // Afterwards auto fire keeps that rate, and without it the gun gets 450.
    if (!w.automatic) w.ShootsPerMinute(250);
    if (w.for_man && w.shop) {
      if (AppFile("textures/weapon_ui/" + name + ".png")) {
        wp->shop.push_back(gp);
        Price(*wp, w);
      } else {
        w.shop = false;
      }
    }
    if (!w.automatic) {
      if (auto_fire)
        w.automatic = true;
      else
        w.ShootsPerMinute(450);
    }
  }
  std::stable_sort(wp->shop.begin(), wp->shop.end(),
                   [](const WeaponPtr& a, const WeaponPtr& b) { return a->price < b->price; });
}
