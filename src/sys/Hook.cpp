#include "sys/Hook.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "sys/Sys.h"

void HookUnset(const char* name) {
  std::string line = std::string("The service slot ") + name +
                     " was called before anything installed it: Game::WireServices installs every slot (tests: "
                     "Game::WireServices() or a stand-in)";
#ifndef NDEBUG
  std::fprintf(stderr, "%s\n", line.c_str());
  std::abort();
#else
  static std::set<std::string> told;
  if (told.insert(name).second) Sys::Out(line, "Services");
#endif
}
