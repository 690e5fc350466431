/*
 * Samples the controlled unit's health and position into a record that Frame opens, ForceEvent
 * adds to and SaveTrack closes. Frame counts its own calls, so it has to be called once per logic
 * frame. Only Frame opens a record, so an event that comes before the first periodic sample is
 * dropped.
 */
#include "game_core/PathTraker.h"

#include "Game.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "playerdata/PlayerTrack.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/Season.h"
#include "sys/Sys.h"

namespace {
// A new record of the running round's current room.
std::unique_ptr<PlayerTrack> NewRecord() {
  auto t = std::make_unique<PlayerTrack>();
  const GrubwickTheGame* g = Game::g;
  const RoundStarter* rs = g ? g->roundStarter.get() : nullptr;
  if (rs) {
    t->season = rs->ssn ? PlayerTrack::Clean(rs->ssn->name) : "";
    t->ep = rs->ep;
  }
  if (g && g->map && g->map->room) t->room = PlayerTrack::Clean(g->map->room->name);
  return t;
}
}  // namespace

TrackPoint PathTraker::Sample(int event) {
  const Unit* u = PlayerLogic::Controlled();
  if (!u) return TrackPoint(event);
  return TrackPoint(event, TrackPoint::Whole(u->hp), TrackPoint::Whole(u->x), TrackPoint::Whole(u->y));
}

TrackPoint PathTraker::Periodic() {
  const Unit* u = PlayerLogic::Controlled();
  return Sample(u && u->fire ? PlayerTrack::EVENT_FIRE : 0);
}

PathTraker::PathTraker() {
  on_ = Game::g && Game::g->roundStarter && Game::g->roundStarter->round_type == 10;
  if (on_) Sys::Out("Metrix is ON", "LOGIC");
}

PathTraker::~PathTraker() = default;

void PathTraker::Frame() {
  if (!on_) return;
  // Losing the controlled unit, by death or a room switch, closes the record; the next one reads
  // the room's name afresh.
  if (!PlayerLogic::Controlled()) {
    SaveTrack();
    return;
  }
  if (++frames_ < INTERVAL) return;
  frames_ = 0;
  if (!track_) track_ = NewRecord();
  track_->points.push_back(Periodic());
}

void PathTraker::ForceEvent(int event) {
  if (track_) track_->points.push_back(Sample(event));
}

void PathTraker::SaveTrack() {
  if (!track_) return;
  std::unique_ptr<PlayerTrack> closing = std::move(track_);  // closed even if the write fails
  // Once the unit is gone a last sample would hold only zeros, so it is left out.
  if (PlayerLogic::Controlled()) closing->points.push_back(Periodic());
  closing->SaveTrack();
}
