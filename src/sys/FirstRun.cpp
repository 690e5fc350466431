/*
 * Resets profile, outfits, guns, coins and settings in one pass and saves the user last, so the
 * save holds all of it; without a user nothing is changed.
 */
#include "sys/FirstRun.h"

#include "Game.h"
#include "parts/coins/Coiner.h"
#include "parts/uman/Garderob.h"
#include "parts/weapons/WeArePons.h"
#include "playerdata/User.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"

FirstRun::FirstRun() {
  Sys::Out("First run!", "FirstRun", true);
  User* u = Game::user;
  if (!u) return;
  u->settings.gui_scale = -1;
  u->profile->Reset();
  // Set after Reset; two runs and the current data version keep StartLoading from asking for
  // another first run.
  u->profile->appruns = 2;
  u->profile->data_version = Game::DATA_VERSION;
  for (int hero = 0; hero < 3; ++hero) {
    if (Game::garderob) Game::garderob->FirstTimeWear(hero);
    if (Game::wp) Game::wp->FreeGun(hero);
  }
  if (Game::coiner) Game::coiner->Reset(Coiner::BP_STARTING_VAL);
  if (Game::screen) Game::screen->SetSizes();
  u->settings.gui_skin = "default";
  u->settings.touch_input = Sys::PLATFORM == "android" || Sys::PLATFORM == "ios";
  u->Save();
}
