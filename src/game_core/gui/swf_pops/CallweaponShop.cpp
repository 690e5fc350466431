/*
 * Opens the weapon shop for the controlled unit's hero and brings a purchase back into the round.
 * The constructor finds the hero before Init, since Build hands it to the shop, and pauses only if
 * the pop-up opened. OnBought then makes a new gun from the hero's weapon and resumes through the
 * round's back button.
 */
#include "game_core/gui/swf_pops/CallweaponShop.h"

#include <exception>

#include "Game.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "menu/sw_parts/WeaponShop.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/FieldWeapon.h"
#include "sys/Sys.h"

namespace {
std::shared_ptr<Unit> Controlled() {
  Logic* l = Logic::Now();
  return l && l->player_logic ? l->player_logic->mainunit : nullptr;
}
}  // namespace

CallweaponShop::CallweaponShop() {
  name = "weapon_shop";
  std::shared_ptr<Unit> u = Controlled();
  hero = u && Game::uman ? Game::uman->GetUmanByUnit(u.get()) : nullptr;
  if (!hero) {
    Sys::Out("No hero to open the weapon shop for", "CallweaponShop");
    return;  // never opened: Show refuses it
  }
  Init();
  if (!Opened()) return;
  if (Logic* l = Logic::Now()) l->Pause(true);
}

void CallweaponShop::Build() {
  shop = std::make_shared<WeaponShop>(hero, [this] { OnBought(); });  // the shop never outlives its pop-up
  AddDo(shop);
}

void CallweaponShop::OnBought() {
  auto hold = shared_from_this();  // resuming takes the pop-up off the stage
  std::shared_ptr<Unit> u = Controlled();
  if (u && hero) {
    try {
      // If making the gun throws, the assignment never happens: the unit keeps its old gun and the
      // round still resumes.
      u->w = std::make_shared<FieldWeapon>(hero->weapon);
    } catch (const std::exception& e) {
      Sys::Out(std::string("The bought gun cannot be held: ") + e.what(), "CallweaponShop");
    }
  }
  if (Logic* l = Logic::Now()) l->BackButton();
}
