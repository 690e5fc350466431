#pragma once
#include <string>

#include "platform/gfx/Picture.h"

class Room;

// The developer tool that writes the editor's current room as a picture of one pixel per tile: the tiles
// of layers 0 and 4 in their palette colours (white for a bit the palette does not list; of two tiles of
// one cell, layer 4's), on white, with one white column and row more than the tiles need. Only negative
// positions shift the picture. The constructor asks where to save it ("map.png" in the desktop folder).
class SaveToPngDesti {
 public:
  static constexpr int MAX_SIDE = 16384;  // the largest picture the game reads back

  SaveToPngDesti();
  // The export to a chosen path; false when nothing was written.
  static bool Write(const std::string& path);
  // The picture of a room; none when it would be larger than MAX_SIDE a side.
  static PicturePtr PictureOf(const Room& room);
};
