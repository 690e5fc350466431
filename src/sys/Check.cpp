#include "sys/Check.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "sys/Sys.h"

void CheckFailed(const char* text, const char* file, int line) {
  const std::string where = line > 0 ? std::string(" at ") + file + ":" + std::to_string(line) : "";
#ifdef GW_CHECKS
  std::fprintf(stderr, "Broken promise%s: %s\n", where.c_str(), text);
  std::fflush(stderr);
  std::abort();
#else
  // Told once a text: later calls (a map read makes a few a unit) stay cheap.
  static std::set<std::string> told;
  if (!told.insert(text).second) return;
  Sys::Out(std::string("Broken promise") + where + ": " + text, "Check");
#endif
}
