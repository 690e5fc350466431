#include "game_core/gui/swf_pops/CallweaponShop.h"

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"

CallweaponShop::CallweaponShop() {
  name = "weapon_shop";
  if (Game::g && Game::g->logic) Game::g->logic->Pause(true);
}
