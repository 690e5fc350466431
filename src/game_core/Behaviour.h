#pragma once
#include <string>

class Unit;

// The brain codes of units. The unit data names a brain by a word ("walker", "tourelle", "elevator"...);
// the unit constructor turns it into the code `iq` through SetUnitBehaviour, and the round only compares
// codes from then on.
class Behaviour {
 public:
  static constexpr int BROKEN = 50;
  static constexpr int DUMB_WALK = 100;
  static constexpr int WALKER = 101;
  static constexpr int WALKER_HUNT = 102;
  static constexpr int RAILGUN = 103;
  static constexpr int PLATFORM = 1031;
  static constexpr int RAILMOVE = 104;
  static constexpr int RAILMOVEGUN = 1041;
  static constexpr int TOURELLE = 105;
  static constexpr int TOURELLE_QUITE = 106;
  static constexpr int WAITER = 107;
  static constexpr int PISTON = 108;
  static constexpr int PISTON_ONWAY = 109;
  static constexpr int ELEVATOR = 110;
  static constexpr int ELEVATOR_ONWAY = 111;
  static constexpr int ELEVATOR_PAUSE = 112;
  static constexpr int REGULAR_BUTTON = 113;
  static constexpr int ELEVATOR_BUTTON = 114;
  static constexpr int RESERV = 115;
  static constexpr int WITCH = 116;
  static constexpr int SOLDER = 117;
  static constexpr int GORVAT = 118;
  static constexpr int ARTGUN = 119;
  static constexpr int VORBEKGRIB = 120;

  // The code named by a behaviour word in any letter case; 0 (no brain) for the empty word and any other.
  static int CodeOf(const std::string& word);
  // Run by the unit constructor: iq from the behaviour word, and the first timer of the brains that
  // start on a random delay (walker 0 to 4 s, turret 0 to 3 s, soldier 1 to 3 s).
  static void SetUnitBehaviour(Unit& u);
};
