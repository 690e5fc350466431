/*
 * Walks the room's whole field and sets hp_basic to 0, the mark of an indestructible tile.
 */
#include "amap/scripts/LockAllMap.h"

#include "amap/Map.h"
#include "amap/scripts/ScriptRound.h"

LockAllMap::LockAllMap() {
  Room* room = ScriptRound::CurrentRoom();
  if (!room) return;
  Map::ForEachMapBitInField([](const MapBitPtr& mb) {
    if (mb) mb->hp_basic = 0;
  }, room->field);
}
