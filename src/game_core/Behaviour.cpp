/*
 * Translates behaviour words into brain codes and gives a unit its starting brain and timer. The
 * word is read once here; a later change to it has no effect on `iq` unless SetUnitBehaviour runs
 * again.
 */
#include "game_core/Behaviour.h"

#include <cctype>
#include <utility>

#include "amap/Unit.h"
#include "sys/RoundRandom.h"

// The search goes through the table row by row. A new code needs a row here as well, or its word
// gives 0 and the unit has no brain.
int Behaviour::CodeOf(const std::string& word) {
  static const std::pair<const char*, int> kTable[] = {
      {"BROKEN", BROKEN},
      {"DUMB_WALK", DUMB_WALK},
      {"WALKER", WALKER},
      {"WALKER_HUNT", WALKER_HUNT},
      {"RAILGUN", RAILGUN},
      {"PLATFORM", PLATFORM},
      {"RAILMOVE", RAILMOVE},
      {"RAILMOVEGUN", RAILMOVEGUN},
      {"TOURELLE", TOURELLE},
      {"TOURELLE_QUITE", TOURELLE_QUITE},
      {"WAITER", WAITER},
      {"PISTON", PISTON},
      {"PISTON_ONWAY", PISTON_ONWAY},
      {"ELEVATOR", ELEVATOR},
      {"ELEVATOR_ONWAY", ELEVATOR_ONWAY},
      {"ELEVATOR_PAUSE", ELEVATOR_PAUSE},
      {"REGULAR_BUTTON", REGULAR_BUTTON},
      {"ELEVATOR_BUTTON", ELEVATOR_BUTTON},
      {"RESERV", RESERV},
      {"WITCH", WITCH},
      {"SOLDER", SOLDER},
      {"GORVAT", GORVAT},
      {"ARTGUN", ARTGUN},
      {"VORBEKGRIB", VORBEKGRIB},
  };
  if (word.empty()) return 0;
  std::string w = word;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // plain char can hold.
  for (char& c : w) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& [name, code] : kTable)
    if (w == name) return code;
  return 0;
}

// The random first delays keep units of one kind, created together, from acting in step. A soldier
// waits at least one second: a draw of 0.5 gives 2. Every other brain, and no brain, starts at 0.
void Behaviour::SetUnitBehaviour(Unit& u) {
  u.iq = CodeOf(u.behaviour);
  switch (u.iq) {
    case WALKER: u.iq_timer = RoundRandom::Num() * 4; break;
    case TOURELLE: u.iq_timer = RoundRandom::Num() * 3; break;
    case SOLDER: u.iq_timer = 1 + RoundRandom::Num() * 2; break;
    default: u.iq_timer = 0; break;
  }
}
