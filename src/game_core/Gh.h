#pragma once
#include <map>
#include <memory>
#include <string>

class Uman;

// The round clock and the round-wide flags. They are statics of the application's run, but every round
// object begins from the values before the first round (BeginRound); only IGC carries over between rounds.
class Gh {
 public:
  static double TIME;   // game seconds: the sum of DELTA over the frames that ran
  static double MULT;   // speed multiplier (slow motion below 1, never below 0.1 once set)
  static double DELTA;  // the fixed step: MULT / the player's fps setting
  static bool ACTIVE_LIGHT;  // light flashes wanted (the player's light_fx)
  static bool LIGHT;         // the current room draws a light map
  static int WATER;          // water surface of the current room in field pixels, 0 = none
  static std::map<std::string, std::string> IGC;  // in-game counters of map scripts; never cleared

  // The hero whose number is the player logic's current_uman_id; null without a round or hero.
  static std::shared_ptr<Uman> CurrentUman();
  // That hero's skill number, -1 when it cannot be read.
  static int CurrentUmanSkill();
  // Clock and flags back to their values before the first round; IGC stays (GrubwickTheGame::BeginRound).
  static void BeginRound();
};
