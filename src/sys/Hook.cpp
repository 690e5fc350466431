#include "sys/Hook.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "sys/Sys.h"

void HookUnset(const char* name) {
#ifdef NDEBUG
  // Told once a slot: later calls (a map read makes a few a unit) stay cheap.
  static std::set<std::string, std::less<>> told;
  if (told.find(std::string_view(name)) != told.end()) return;
  told.emplace(name);
#endif
  std::string line = std::string("The service slot ") + name +
                     " was called before anything installed it: Game::WireServices installs every slot (tests: "
                     "Game::WireServices() or a stand-in)";
#ifndef NDEBUG
  std::fprintf(stderr, "%s\n", line.c_str());
  std::abort();
#else
  Sys::Out(line, "Services");
#endif
}
