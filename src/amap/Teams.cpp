#include "amap/Teams.h"

int Teams::Get(const std::string& n) {
  if (n == "PLAYER") return PLAYER;
  if (n == "ZOMBIES") return ZOMBIES;
  if (n == "BAD") return BAD;
  if (n == "GOOD") return GOOD;
  return 0;
}
