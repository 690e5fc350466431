/*
 * Offers two switches and stores each change in the user's settings at once.
 */
#include "menu/pages/setting_pack/SetInGame.h"

#include "Game.h"
#include "menu/elements/OnOffSwitcher.h"
#include "parts/weapons/FinishWeapons.h"
#include "parts/weapons/WeArePons.h"
#include "playerdata/User.h"

void SetInGame::Build() {
  const Settings* s = Game::user ? &Game::user->settings : nullptr;
  // Without a user, automatic fire shows as off and bonus weapons as on.
  AddNext(std::make_shared<OnOffSwitcher>("auto_fire", Call(&SetInGame::OnSwitch), 100, s && s->auto_fire));
  AddNext(std::make_shared<OnOffSwitcher>("bonus_weapon", Call(&SetInGame::OnSwitch), 100, !s || s->bonus_weapon));
  BackButton();
}

void SetInGame::OnSwitch(bool state, const std::string& name) {
  if (!Game::user) return;
  if (name == "auto_fire") {
    Game::user->settings.auto_fire = state;
    // Single-shot guns follow the setting only through a rebuilt catalogue.
    if (Game::wp) {
      // The catalogue is filled first; constructing FinishWeapons is then the whole second step.
      Game::wp->InitAll();
      FinishWeapons finish;
    }
  } else if (name == "bonus_weapon") {
    Game::user->settings.bonus_weapon = state;
  } else {
    // An unknown name changed nothing, so the save is skipped.
    return;
  }
  Game::user->Save();
}
