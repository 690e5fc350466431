#include "game_core/MapLogic.h"

#include "Game.h"
#include "amap/Map.h"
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
