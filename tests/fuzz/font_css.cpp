// A cold font's bake settings "css.txt" (developer folder): any text sets the four settings or leaves them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sys/Sys.h"
#include "sys/fonts/FontLauncher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    Sys::log_sink = nullptr;
    return true;
  }();
  (void)quiet;
  FontLauncher fonts(false);
  fonts.ReadCss(std::string(reinterpret_cast<const char*>(data), size));
  if (fonts.accords.size() > size) __builtin_trap();
  return 0;
}
