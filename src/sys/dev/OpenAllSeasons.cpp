/*
 * Resizes each season's episode flags to Season::SLOTS entries, all true, and then saves the user.
 */
#include "sys/dev/OpenAllSeasons.h"

#include "Game.h"
#include "playerdata/User.h"
#include "sys/Sys.h"

OpenAllSeasons::OpenAllSeasons() {
  Sys::Out("Open All Season!");
  if (!Game::user) return;
  for (auto& s : Game::user->seasons.basic_seasons) s->comlete_ep.assign(Season::SLOTS, true);
  Game::user->Save(false);
}
