#include "game_core/PathTraker.h"

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/PlayerTrack.h"
#include "playerdata/RoundStarter.h"
#include "sys/Sys.h"

namespace {
bool Controlled() {
  const Logic* l = Logic::Now();
  return l && l->player_logic && l->player_logic->mainunit;
}
}  // namespace

PathTraker::PathTraker() {
  on_ = Game::g && Game::g->roundStarter && Game::g->roundStarter->round_type == 10;
  if (on_) Sys::Out("Metrix is ON", "LOGIC");
}

PathTraker::~PathTraker() = default;

void PathTraker::Frame() {
  if (!on_) return;
  if (!Controlled()) {
    SaveTrack();
    return;
  }
  if (++frames_ < INTERVAL) return;
  frames_ = 0;
  if (!track_) track_ = std::make_unique<PlayerTrack>();
  track_->Frame();
}

void PathTraker::ForceEvent(int event) {
  if (track_) track_->ForceEvent(event);
}

void PathTraker::SaveTrack() {
  if (!track_) return;
  std::unique_ptr<PlayerTrack> closing = std::move(track_);  // closed even if the write fails
  if (Controlled()) closing->Frame();
  closing->SaveTrack();
}
