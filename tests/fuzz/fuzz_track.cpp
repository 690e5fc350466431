// Track files from outside (the developer editor's track overlay reads files the developer chose): any
// text splits into records that parse, and a parsed record written again is one record that reads back
// the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "map_editor/devdev/OpenAnalytics.h"
#include "playerdata/PlayerTrack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (PlayerTrack& t : OpenAnalytics::Records(text)) {
    const std::string again = t.ToString();
    if (!again.empty()) {
      if (again[0] != '#' || again.find('#', 1) != std::string::npos) abort();
      PlayerTrack back(again.substr(1));
      if (back.ep != t.ep || back.points.size() != t.points.size()) abort();
      for (size_t i = 0; i < t.points.size(); ++i)
        if (back.points[i].toString() != t.points[i].toString()) abort();
    }
    size_t n = 0;
    while (t.point()) ++n;
    if (n != t.points.size() || !t.point() != t.points.empty()) abort();  // read again from the first
  }
  return 0;
}
