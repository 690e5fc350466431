#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "playerdata/PlayerTrack.h"

// The developer editor's track overlay: players' paths read from track files (the records rounds of
// built-in seasons append to "mytrack.dat") drawn over the room open in the editor, with the points where
// they fired, acted, died, gave up, restarted and were born. The editor makes one in developer mode and
// its field view calls Draw whenever it draws the trigger outlines.
class OpenAnalytics {
 public:
  static constexpr size_t MIN_RECORD = 10;  // a record's text must be longer than this
  static constexpr std::uint64_t MAX_FILE_BYTES = 64ull << 20;  // larger files are not read

  // Opacity of the path lines, and the hit points from which on (and at 0) they are 1 room pixel wide;
  // between, they are hairlines.
  static constexpr double LINE_ALPHA = 0.3;
  static constexpr int WIDE_ABOVE_HP = 50;
  static constexpr uint32_t PATH = 0x00FFFF;
  static constexpr uint32_t FIRE = 0xFF0000;

  std::vector<PlayerTrack> rooms;  // the loaded tracks; replaced by each load

  // Asks for the track files (several may be chosen) and loads them.
  void LoadFiles();
  // Replaces the loaded tracks by those of the files, then redraws the view.
  void Load(const std::vector<std::string>& files);
  // Adds the tracks of the open room (season, episode and room of the editor) to the layer: per track,
  // its event circles, then its path above them. Only what lies in the editor's view is drawn: every
  // pan and zoom draws the layer again.
  void Draw(Sprite& trig);

  // The drawing of one event: a circle's radius, colour and opacity; radius 0 for a sample on the path.
  struct Mark {
    double radius = 0;
    uint32_t colour = 0;
    double alpha = 1;
  };
  static Mark MarkOf(int event);
  // The records of one track file's text.
  static std::vector<PlayerTrack> Records(const std::string& text);
};
