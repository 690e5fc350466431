#pragma once
#include <string>
#include <vector>

#include "platform/gfx/Picture.h"

// A clip of the application folder (the effect clips, the logo), read through the platform's clip reader
// (platform/display/ClipFile.h): the pictures of its frames in order and its marker, the pivot.
class ClipSequence {
 public:
  static constexpr int MAX_FRAMES = 256;
  std::vector<PicturePtr> frames;  // frame 1 first
  bool has_marker = false;
  double marker_x = 0, marker_y = 0;

  // folder: relative to the application folder, ending in "/". Missing or unreadable parts are skipped;
  // a description that is not well-formed is logged.
  static ClipSequence Read(const std::string& folder);
};
