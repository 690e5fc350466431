// The bit colour palette "wiki/bitsandcolors.xml": any bytes give a list of entries, each a bit name and
// a whole colour of at most 32 bits, or nothing at all.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "map_editor/devdev/BitColorsDictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::pair<uint32_t, std::string>> entries;
  const bool read = BitColorsDictionary::Read(std::string(reinterpret_cast<const char*>(data), size), &entries);
  if (!read && !entries.empty()) __builtin_trap();
  for (const auto& e : entries)
    if (e.second.empty()) __builtin_trap();
  return 0;
}
