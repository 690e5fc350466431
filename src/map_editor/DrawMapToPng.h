#pragma once
#include <cstdint>
#include <memory>
#include <string>

class FieldSWF;

// A picture of the whole current room of the edited map, not only the part in view: every placed tile of
// layers 0 to 7 and every unit, as the field view draws them, one picture pixel per room pixel, into the
// user folder's "screenshots/map_" + Unix milliseconds + ".png" (transparent where nothing stands; no
// background, light map or trigger outlines). It borrows the editor's field view to draw and always
// redraws the editor's view afterwards. A room whose picture would be too large is refused before
// anything is allocated, with a log line and a note on the info line.
class DrawMapToPng {
 public:
  static constexpr int MAX_SIDE = 16384;                 // pixels a side
  static constexpr int64_t MAX_BYTES = int64_t(256) << 20;  // of RGBA pixels

  DrawMapToPng();

  std::shared_ptr<FieldSWF> fs;
  int min_x = 0, min_y = 0;  // the drawing's top-left corner in room pixels
  int width = 0, height = 0;
  std::string file;  // the file written; "" when none was

  // Whether a picture of that size may be made.
  static bool Fits(int64_t width, int64_t height);
};
