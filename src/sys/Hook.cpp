/*
 * Builds a message naming the empty slot and passes it to CheckFailed; Hook's call operator comes
 * here first.
 */
#include "sys/Hook.h"

#include <string>

#include "sys/Check.h"

void HookUnset(const char* name) {
  const std::string line = std::string("The service slot ") + name +
                           " was called before anything installed it: Game::WireServices installs every slot "
                           "(tests: Game::WireServices() or a stand-in)";
  CheckFailed(line.c_str(), "", 0);
}
