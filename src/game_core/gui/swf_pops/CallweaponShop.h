#pragma once
#include "game_core/gui/swf_pops/IngamePopMenu.h"

// The weapon shop over the paused round, for the hero of the player's unit. It pauses the round when
// it is made; the shop itself comes with the menu's weapon shop.
class CallweaponShop : public IngamePopMenu {
 public:
  CallweaponShop();
};
