#pragma once
#include <string>
#include <vector>

#include "platform/gfx/Picture.h"

// A clip made in an authoring tool, as shipped in the application folder: a folder of numbered PNG frames
// ("1.png", "2.png" ... or "01.png" ...) and an optional "clip.xml" whose <marker x="" y=""/> is the
// clip's marker child (its position is the pivot; it is never drawn).
class ClipSequence {
 public:
  static constexpr int MAX_FRAMES = 256;
  std::vector<PicturePtr> frames;  // frame 1 first
  bool has_marker = false;
  double marker_x = 0, marker_y = 0;

  // folder: relative to the application folder, ending in "/". Missing or unreadable parts are skipped.
  static ClipSequence Read(const std::string& folder);
};
