// Hero lines come from the profile (a file, or the web service): any text must give a hero whose save
// line reads back to the same hero, without a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "parts/uman/Uman.h"
#include "sys/Sys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    Sys::log_sink = nullptr;
    return true;
  }();
  (void)quiet;
  std::string line(reinterpret_cast<const char*>(data), size);
  Uman a(0, line);
  std::string saved = a.LineOperator("");
  Uman b(1, saved);
  if (b.LineOperator("") != saved) __builtin_trap();
  a.GetRank();
  return 0;
}
