#pragma once
#include <string>

class Unit;

// Team bits of units.
class Teams {
 public:
  static constexpr int PLAYER = 32;
  static constexpr int ZOMBIES = 16;
  static constexpr int BAD = 8;
  static constexpr int GOOD = 4;
  // The constant named by an upper-cased word; 0 when none.
  static int Get(const std::string& upper_name);
  // team_id of a unit from its team name (any case); 0 when none matches.
  static void SetTeam(Unit& u);
};
