#pragma once

// The recorder of the hero's path in rounds of a built-in season: a sample every 15 logic frames and at
// notable events, one record per stay in a room, appended to the track file.
class PathTraker {
 public:
  // On exactly when the running round's descriptor has type 10.
  PathTraker();
  void Frame();
  // Adds a sample with that event to the open record; nothing when no record is open.
  void ForceEvent(int event);
  // Closes and writes the open record; nothing when none is open.
  void SaveTrack();
  bool On() const { return on_; }

 private:
  bool on_ = false;
};
