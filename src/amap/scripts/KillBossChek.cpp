/*
 * Wins the round unless some unit in the room's list still has the boss slot, whatever its hit
 * points are.
 */
#include "amap/scripts/KillBossChek.h"

#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/scripts/ScriptRound.h"
#include "game_core/Logic.h"

KillBossChek::KillBossChek() {
  Room* room = ScriptRound::CurrentRoom();
  Logic* logic = ScriptRound::L();
  if (!room || !logic) return;
  for (const UnitPtr& u : room->units)
    if (u && u->data.Has(Data::BOSS)) return;
  logic->WinGame();
}
