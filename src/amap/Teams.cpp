/*
 * Turns a unit's team name into its team bit, upper-casing a copy first because Get compares
 * exactly.
 */
#include "amap/Teams.h"

#include <cctype>

#include "amap/Unit.h"

int Teams::Get(const std::string& n) {
  if (n == "PLAYER") return PLAYER;
  if (n == "ZOMBIES") return ZOMBIES;
  if (n == "BAD") return BAD;
  if (n == "GOOD") return GOOD;
  return 0;
}

void Teams::SetTeam(Unit& u) {
  std::string up = u.team;
  for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  u.team_id = Get(up);
}
