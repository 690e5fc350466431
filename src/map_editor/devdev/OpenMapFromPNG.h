#pragma once
#include <string>

// The developer tool that reads a map drawn one pixel per tile into the editor's current room: each
// pixel whose colour the palette names becomes that bit at the pixel's cell (a solid bit on layer 4,
// the others on layer 0), replacing what that layer held there; other pixels (white among them) leave
// their cells alone. The view shows the new tiles at its next redraw. The constructor asks for the picture.
class OpenMapFromPNG {
 public:
  static constexpr int MAX_SIDE = 1024;  // the largest room, in tiles a side

  OpenMapFromPNG();
  // The import of a chosen picture; false when it places nothing (not a picture, larger than a room).
  static bool Read(const std::string& path);
};
