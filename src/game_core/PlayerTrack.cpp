/*
 * Keeps the hero's stay in a room as a list of points and turns it into one line of text and back.
 * The constructor takes season, ep and room from the running round, or parses all of them from a
 * record. In play, Frame and ForceEvent append points and SaveTrack adds the text of ToString to
 * the track file; in playback, point() hands the points out one by one.
 */
#include "game_core/PlayerTrack.h"

#include "Game.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "netco/UploadTrack.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/Season.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

namespace {
// Empty parts are kept and there is at least one part, so the constructor may read parts[0]
// unchecked: "a::b" gives a, an empty part and b.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  size_t from = 0;
  while (true) {
    size_t at = text.find(sep, from);
    parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return parts;
    from = at + 1;
  }
}
}  // namespace

// These characters mark off records, fields and points in the saved text, so a name that kept one
// would shift the fields when read back.
std::string PlayerTrack::Clean(const std::string& name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name)
    if (c != '#' && c != ':' && c != ',') out += c;
  return out;
}

PlayerTrack::PlayerTrack(const std::string& reader) {
  if (reader.empty()) {
    const GrubwickTheGame* g = Game::g;
    const RoundStarter* rs = g ? g->roundStarter.get() : nullptr;
    if (rs) {
      season = rs->ssn ? Clean(rs->ssn->name) : "";
      ep = rs->ep;
    }
    if (g && g->map && g->map->room) room = Clean(g->map->room->name);
    return;
  }
  std::vector<std::string> parts = Split(reader, ':');
  season = parts[0];
  if (parts.size() > 1) ep = TrackPoint::WholeOf(parts[1]);
  if (parts.size() > 2) room = parts[2];
  if (parts.size() < 4) return;
  for (const std::string& s : Split(parts[3], ',')) {
    TrackPoint p;
    p.FromString(s);
    if (p.real) points.push_back(p);
  }
}

void PlayerTrack::Frame() {
  const Logic* l = Game::g ? Game::g->logic.get() : nullptr;
  const Unit* u = l && l->player_logic ? l->player_logic->mainunit.get() : nullptr;
  points.emplace_back(true, u && u->fire ? EVENT_FIRE : 0);
}

void PlayerTrack::ForceEvent(int id) { points.emplace_back(true, id); }

std::string PlayerTrack::ToString() const {
  // A stay of MIN_SAMPLES points or fewer gives an empty text, which SaveTrack takes as nothing to
  // save.
  if (points.size() <= MIN_SAMPLES) return "";
  std::string text = "#" + Clean(season) + ":" + std::to_string(ep) + ":" + Clean(room) + ":";
  for (size_t i = 0; i < points.size(); ++i) {
    if (i) text += ",";
    text += points[i].toString();
  }
  return text;
}

void PlayerTrack::SaveTrack() {
  std::string text = ToString();
  if (text.empty() || !Sys::disk) return;
  Sys::Out("Saving track", "PlayerTrack");
  // The append rewrites the whole file atomically and refuses to replace a file it cannot read, so what
  // the track uploader has sent but not yet seen confirmed stays in it.
  Sys::disk->SaveStringFile(text, UploadTrack::TrackPath(), true);
  // With no web service nothing ever empties the file: it keeps only its newest records.
  UploadTrack::CapUnsent();
}

std::optional<TrackPoint> PlayerTrack::point() {
  ++last_point;
  // Past the end one call gives nothing and rewinds to -1, so the call after it starts over at the
  // first point.
  if (last_point >= int(points.size())) {
    last_point = -1;
    return std::nullopt;
  }
  return points[size_t(last_point)];
}
