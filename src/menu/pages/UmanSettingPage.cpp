/*
 * Shows the setter for one hero, or only the back button when there is none.
 */
#include "menu/pages/UmanSettingPage.h"

#include "Game.h"
#include "menu/sw_parts/UmanSetter.h"
#include "playerdata/User.h"

void UmanSettingPage::Build() {
  if (uman) {
    setter = UmanSetter::Make(uman);
    AddNext(setter);
  }
  BackButton();
}

void UmanSettingPage::Clean() {
  if (Game::user) Game::user->Save();
}
