// The clip description "clip.xml": any bytes give a bounded clip (frames, children and sizes within their
// limits, every number finite) through the platform's reader, and the shipped clips' reader over it keeps
// its frame picture with a finite marker, logging a text that is not well-formed.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "parts/fx/ClipSequence.h"
#include "platform/display/ClipFile.h"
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

  ClipFile clip = ClipFile::Read(fuzz::App("clips/fz/"), [](const std::string& p) { return Sys::disk->OpenPng(p); });
  if (clip.frames.size() > size_t(ClipFile::MAX_FRAMES)) __builtin_trap();
  auto bounded = [](double v) { return std::isfinite(v); };
  auto size_ok = [](double v) { return v >= 0 && v <= ClipFile::MAX_SIZE; };
  for (const ClipFrame& f : clip.frames) {
    if (!size_ok(f.width) || !size_ok(f.height) || f.children.size() > size_t(ClipFile::MAX_CHILDREN)) __builtin_trap();
    for (const ClipChild& k : f.children)
      if (!bounded(k.x) || !bounded(k.y) || !bounded(k.rotation) || !size_ok(k.width) || !size_ok(k.height))
        __builtin_trap();
  }
  return 0;
}
