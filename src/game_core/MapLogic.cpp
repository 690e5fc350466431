#include "game_core/MapLogic.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "amap/Map.h"
#include "amap/Tags.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/screen/Field.h"

void MapLogic::Frame() {}

void MapLogic::RoomSwitch() {
  firedmapbits.clear();
  GrubwickTheGame* g = Game::g;
  if (!g || !g->map || !g->map->room) return;
  if (g->field) g->field->DrawWater();
  Gh::WATER = g->map->room->water_level;
}

bool MapLogic::FreeWayChekSimple(double x, double y, double tx, double ty) const {
  GrubwickTheGame* g = Game::g;
  if (!g || !g->map || !g->map->room) return true;
  double vx = tx - x, vy = ty - y;
  double length = std::hypot(vx, vy);
  if (!(length > 0) || !std::isfinite(length)) return true;
  // The step is one of the eight neighbour directions: the unit vector with each part rounded.
  int dx = int(std::floor(vx / length + 0.5)), dy = int(std::floor(vy / length + 0.5));
  int cells = int(std::min(std::floor(std::trunc(length) / 16), 16.0));
  if ((dx == 0 && dy == 0) || cells <= 0) return true;
  int cx = Map::GetMapCord(x), cy = Map::GetMapCord(y);
  for (int k = 0; k < cells; ++k) {
    int tag = g->map->GetTag(cx + k * dx, cy + k * dy);
    if (tag == Tags::WALL || tag == Tags::IQ_WALL) return false;
  }
  return true;
}
