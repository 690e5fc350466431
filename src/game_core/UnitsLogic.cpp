#include "game_core/UnitsLogic.h"

#include "Game.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/screen/Field.h"

void UnitsLogic::Frame() {}

void UnitsLogic::RoomClean() {
  GrubwickTheGame* g = Game::g;
  if (!g || !g->map || !g->map->room) return;
  for (const UnitPtr& u : g->map->room->units) {
    if (!u) continue;
    if (g->fzx && u->f_body) g->fzx->DrawUnit(*u, false);
    if (g->field && u->visual) g->field->UnitField(*u, false);
    u->f_body.reset();
    u->visual.reset();
  }
}

void UnitsLogic::Clean() {}
