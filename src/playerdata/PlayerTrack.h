#pragma once
#include <optional>
#include <string>
#include <vector>

#include "playerdata/TrackPoint.h"

// One room's record of the hero's path (a stay in one room of a built-in season's round). Its text is
// "#" season ":" episode ":" room ":" then the samples joined by ","; records follow each other in the
// track file with nothing between them. The round records them (PathTraker); the developer editor's
// track overlay reads them back.
class PlayerTrack {
 public:
  static constexpr int EVENT_FIRE = 1;
  static constexpr int EVENT_DEAD = 2;
  static constexpr int EVENT_ACTION = 3;
  static constexpr int EVENT_LEFT_GAME = 4;
  static constexpr int EVENT_RESTART_GAME = 5;
  static constexpr int EVENT_NEXT_GAME = 6;
  static constexpr int EVENT_LEFT_TRANSPORT = 7;
  static constexpr int EVENT_PLAYER_BORN = 8;
  static constexpr size_t MIN_SAMPLES = 16;  // a record is written only with more samples than this

  std::string season;
  int ep = 0;
  std::string room;
  std::vector<TrackPoint> points;
  int last_point = -1;

  // Empty: a new record without samples (its maker names the season, episode and room); otherwise a
  // record parsed from the text of one record without its leading "#", samples that do not have four
  // parts dropped.
  explicit PlayerTrack(const std::string& reader = "");

  // Appends the record's text to the track file when it has one.
  void SaveTrack();
  // The record's text; empty with 16 samples or fewer.
  std::string ToString() const;
  // Each read gives the next sample; after the last one nothing, and then the first again.
  std::optional<TrackPoint> point();

  // A name as a record holds it: the separators of the format are dropped, so a season or room name
  // cannot end a record or start a forged one.
  static std::string Clean(const std::string& name);
};
