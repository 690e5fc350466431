/*
 * Brings down bridge runs left hanging beside one cell. The constructor asks Falls about the left
 * and the right run, gathers the tiles of each falling run, then kills them through MapLogic.
 * Without a room or logic nothing happens.
 */
#include "game_core/BridgeChek.h"

#include <vector>

#include "Game.h"
#include "amap/Map.h"
#include "amap/Tags.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/MapLogic.h"

namespace {
int Tag(int x, int y) {
  GrubwickTheGame* g = Game::g;
  return g && g->map && g->map->room ? g->map->GetTag(x, y) : Tags::NONE;
}
}  // namespace

// With bridge cells at x + 1 and x + 2 and an empty x + 3, side 1 falls, unless one of the three
// has support below it; the cell just past the end counts too.
bool BridgeChek::Falls(int x, int y, int side) {
  for (int i = 1;; ++i) {
    int cx = x + side * i;
    if (Tags::Support(Tag(cx, y + 1))) return false;
    int tag = Tag(cx, y);
    if (tag == Tags::WALL) return false;
    if (tag != Tags::BRIDGE) return true;
  }
}

BridgeChek::BridgeChek(int x, int y) {
  GrubwickTheGame* g = Game::g;
  if (!g || !g->map || !g->map->room || !Logic::Now()) return;
  // Both sides are judged before anything falls, each on its own.
  std::vector<MapBitPtr> fall;
  for (int side : {-1, 1}) {
    if (Tag(x + side, y) != Tags::BRIDGE || !Falls(x, y, side)) continue;
    for (int cx = x + side; Tag(cx, y) == Tags::BRIDGE; cx += side)
      if (MapBitPtr mb = g->map->room->Tile(cx, y, Map::LAYER_MB_SOLID)) fall.push_back(mb);
  }
  for (const MapBitPtr& mb : fall) {
    if (MapLogic* ml = Logic::Of<MapLogic>()) ml->KillMapBit(mb, false);
  }
}
