// Track files from outside (the editor's track view reads files the player chose): any text splits into
// records that parse, and a parsed record written again is one record that reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "playerdata/PlayerTrack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  size_t at = 0;
  while (at <= text.size()) {
    size_t next = text.find('#', at);
    std::string piece = text.substr(at, next == std::string::npos ? std::string::npos : next - at);
    if (piece.size() > 10) {
      PlayerTrack t(piece);
      std::string again = t.ToString();
      if (!again.empty()) {
        if (again[0] != '#' || again.find('#', 1) != std::string::npos) abort();
        PlayerTrack back(again.substr(1));
        if (back.ep != t.ep || back.points.size() != t.points.size()) abort();
        for (size_t i = 0; i < t.points.size(); ++i)
          if (back.points[i].toString() != t.points[i].toString()) abort();
      }
      while (t.point()) {
      }
    }
    if (next == std::string::npos) break;
    at = next + 1;
  }
  return 0;
}
