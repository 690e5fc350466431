/*
 * Settles a won round: it marks the episode, pays for it, shows the victory screen and saves. The
 * order carries the money, as completion coins join the level's coins before those go into the
 * total.
 */
#include "game_core/WinGameFunction.h"

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PathTraker.h"
#include "game_core/gui/swf_pops/WinScreen.h"
#include "parts/coins/Coiner.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/Season.h"
#include "playerdata/User.h"
#include "sys/Display.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"

WinGameFunction::WinGameFunction() {
  Sys::Out("Episode complete! Cheking other sht", "WinGameFunction", true);
  GrubwickTheGame* g = Game::g;
  if (!g) return;
  const RoundStarter* rs = g->roundStarter.get();
  if (rs && rs->native_round && rs->ssn && rs->ssn->native_pack) {
    if (Logic* logic = Logic::Now(); logic && logic->pathTracker) logic->pathTracker->SaveTrack();
    std::vector<bool>& done = rs->ssn->comlete_ep;
    int ep = rs->ep;
    // Episodes count from 1, so the list needs at least ep + 1 entries; otherwise nothing is
    // marked or paid.
    if (Game::coiner && ep >= 1 && ep <= 16 && size_t(ep) < done.size()) {
      if (!done[size_t(ep)]) {
        Game::coiner->AddToLevelCoins(Coiner::BP_COMPLETE_NEW_LEVEL);
        // Marked before the check below, so the last missing episode completes the season at once.
        // A replay takes the other branch and can't earn the season coins again.
        done[size_t(ep)] = true;
        bool all = true;
        for (int i = 1; i <= 16; ++i) all = all && size_t(i) < done.size() && done[size_t(i)];
        if (all) Game::coiner->AddToLevelCoins(Coiner::BP_COMPLETE_SEASON);
      } else {
        Game::coiner->AddToLevelCoins(Coiner::BP_COMPLETE_OLD_LEVEL);
      }
    }
  }
  auto pop = std::make_shared<WinScreen>();
  if (Sys::screen && Sys::screen->swf && Sys::screen->swf->content) Sys::screen->swf->content->AddChild(pop);
  // Must precede the save, so that the saved total includes this round.
  if (Game::coiner) Game::coiner->Add(Game::coiner->LevelCoint());
  if (Game::user) Game::user->Save(true);
}

F12Function::F12Function() {
  if (Logic* logic = Logic::Now()) logic->WinGame();
}
