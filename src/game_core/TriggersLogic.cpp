#include "game_core/TriggersLogic.h"

#include "Game.h"
#include "amap/scripts/RunUnicTriggers.h"
#include "amap/Map.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/fzxphys/Fzx.h"

void TriggersLogic::Frame() {}

void TriggersLogic::RoomSwitch() { RunUnicTriggers waiting; }

void TriggersLogic::Clean() { waiters.clear(); }

void TriggersLogic::RemoveTrigger(const std::shared_ptr<Trigger>& t) {
  if (!t) return;
  GrubwickTheGame* g = Game::g;
  if (t->f_body && g && g->fzx) g->fzx->DrawTrigger(*t, false);
  t->on_frame_ID = 0;
  if (g && g->map) g->map->RemoveTrigger(t);
}
