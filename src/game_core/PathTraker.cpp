#include "game_core/PathTraker.h"

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "playerdata/RoundStarter.h"
#include "sys/Sys.h"

PathTraker::PathTraker() {
  on_ = Game::g && Game::g->roundStarter && Game::g->roundStarter->round_type == 10;
  if (on_) Sys::Out("Metrix is ON", "LOGIC");
}

void PathTraker::Frame() {}

void PathTraker::ForceEvent(int) {}

void PathTraker::SaveTrack() {}
