#pragma once
#include <memory>

#include "playerdata/TrackPoint.h"

class PlayerTrack;

// The recorder of the hero's path in rounds of a built-in season: a sample every 15 logic frames and at
// notable events, one record per stay in a room, appended to the track file.
class PathTraker {
 public:
  static constexpr int INTERVAL = 15;  // logic frames between periodic samples

  // On exactly when the running round's descriptor has type 10.
  PathTraker();
  ~PathTraker();
  PathTraker(const PathTraker&) = delete;
  PathTraker& operator=(const PathTraker&) = delete;

  void Frame();
  // Adds a sample with that event to the open record; nothing when no record is open.
  void ForceEvent(int event);
  // Closes and writes the open record; nothing when none is open.
  void SaveTrack();
  bool On() const { return on_; }
  const PlayerTrack* Open() const { return track_.get(); }
  // A sample of the controlled unit now (zeros while there is none).
  static TrackPoint Sample(int event);
  // The periodic sample: event 1 while the controlled unit fires, else 0.
  static TrackPoint Periodic();

 private:
  bool on_ = false;
  std::unique_ptr<PlayerTrack> track_;
  int frames_ = 0;
};
