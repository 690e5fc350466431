#pragma once
#include "platform/gfx/Picture.h"

// The previews of the room backgrounds that the editor's background chooser shows: every PNG of the
// developer folder's "resources/textures/backgrounds" at most 64 pixels a side, in its "preview/" folder
// (emptied first, so the previews of removed backgrounds go).
class MakeAllBacksPreview {
 public:
  static constexpr int SIDE = 64;
  static constexpr const char* FOLDER = "resources/textures/backgrounds/";
  // A picture larger than SIDE scaled by SIDE / its larger side (cut to whole pixels, nearest
  // neighbour); a smaller one as it is.
  static Picture Preview(const Picture& background);
  MakeAllBacksPreview();
};
