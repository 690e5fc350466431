// libFuzzer target: the PNG decoder must survive any bytes (no crash, no hang, bounded memory).
#include <cstddef>
#include <cstdint>

#include "sys/ReadPng.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadPng::max_pixels = uint64_t(1) << 22;  // keeps each run small; the caps themselves are tested
  PicturePtr pic = ReadPng::decodeImage(data, size);
  if (pic && (pic->width <= 0 || pic->height <= 0 || pic->pixels.size() != size_t(pic->width) * pic->height))
    __builtin_trap();
  return 0;
}
