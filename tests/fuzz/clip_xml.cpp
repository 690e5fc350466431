// The description "clip.xml" of a shipped clip: any bytes give the clip's frames with a finite marker or
// none, and a logged error for a text that is not well-formed.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "parts/fx/ClipSequence.h"
#include "platform/gfx/PngEncoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Folders();
  static bool frame = [] {
    fuzz::Put(fuzz::App("clips/fz/1.png"), PngEncoder::Encode(Picture(2, 2, 0xFF00FF00u)));
    return true;
  }();
  (void)frame;
  fuzz::Put(fuzz::App("clips/fz/clip.xml"), std::string(reinterpret_cast<const char*>(data), size));
  ClipSequence c = ClipSequence::Read("clips/fz/");
  if (c.frames.size() != 1 || !std::isfinite(c.marker_x) || !std::isfinite(c.marker_y)) __builtin_trap();
  return 0;
}
