/*
 * Counts hostile units over the whole map by their team bits.
 */
#include "amap/scripts/KillEmAllCheker.h"

#include "amap/Map.h"
#include "amap/Teams.h"
#include "amap/scripts/ScriptRound.h"
#include "game_core/GrubwickTheGame.h"

int KillEmAllCheker::MapCount() {
  GrubwickTheGame* g = ScriptRound::Round();
  if (!g) return 0;
  int n = 0;
  // A unit with both bits counts once, and its hit points are not looked at.
  for (const auto& [name, room] : g->map->rooms)
    if (room)
      for (const UnitPtr& u : room->units)
        if (u && (u->team_id & (Teams::BAD | Teams::ZOMBIES))) ++n;
  return n;
}
