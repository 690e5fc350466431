#pragma once
#include <memory>

#include "game_core/gui/swf_pops/IngamePopMenu.h"

class Uman;
class WeaponShop;

// The menu's weapon shop over the paused round, for the hero whose unit the player controls. Made by the
// "shop" script command: it pauses the round itself. A purchase (the shop has charged the coins, set the
// hero's gun and saved) puts the new gun into the unit's hands and resumes the round. Without such a hero
// (a ridden vehicle, nobody controlled) no shop opens and the round goes on.
class CallweaponShop : public IngamePopMenu {
 public:
  std::shared_ptr<Uman> hero;
  std::shared_ptr<WeaponShop> shop;

  CallweaponShop();
  // After a purchase.
  void OnBought();

 protected:
  void Build() override;
};
