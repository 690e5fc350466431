#pragma once
#include <string>

class Season;

// How a round was started: type, season and episode, an optional forced start point, and the flags that
// follow from the type.
class RoundStarter {
 public:
  int round_type = 0;
  bool back_to_editor = false;
  bool native_round = false;
  bool force_place_point = false;
  std::string room;
  int x = 0, y = 0;
  Season* ssn = nullptr;
  int ep = 0;
  bool money_pop = false;

  explicit RoundStarter(int round_type, Season* ssn = nullptr, int ep = 0);
};
