// The bit reader over any bytes: the input is split at the first NUL byte into a group file and a bit
// file (a second bit file under the user's "@" key gets the whole input).
#include <cstdint>
#include <string>

#include "amap/Bit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string all(reinterpret_cast<const char*>(data), size);
  size_t cut = all.find('\0');
  FileTable groups, bits;
  groups["_groups*groups"].text = all.substr(0, cut);
  bits["wls*walls"].text = cut == std::string::npos ? all : all.substr(cut + 1);
  bits["@mine*box"].text = all;
  Bit::BitReader(bits, groups);
  Bit::SetBitTags();
  Bit::RemoveNonDrawebl();
  return 0;
}
