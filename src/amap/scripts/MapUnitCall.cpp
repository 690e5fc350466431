/*
 * Rebuilds the run's arguments as a "this" line and runs it on the units standing in the target's
 * area.
 */
#include "amap/scripts/MapUnitCall.h"

#include "Game.h"
#include "amap/Map.h"
#include "amap/scripts/OnsScript.h"
#include "amap/scripts/ScriptRound.h"
#include "amap/scripts/ScriptWords.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/SnapshotWalk.h"

MapUnitCall::MapUnitCall(OnsScript& run) {
  if (!run.target || !ScriptRound::CurrentRoom()) return;
  const std::string line = "this " + ScriptWords::Join(run.args);
  // Taken once before the walk, so a line that moves or deletes the target does not change which
  // area is tested.
  const MapRect area = run.target->LiveRectangle();
  SnapshotWalk<Unit>(
      []() -> const std::vector<UnitPtr>* {
        Room* room = ScriptRound::CurrentRoom();
        return room ? &room->units : nullptr;
      },
      [&](const UnitPtr& u) {
        if (ScriptRound::Inside(area, u->x, u->y)) OnsScript each(u, nullptr, line, true, true, true);
      },
      /*backwards=*/true);
}
