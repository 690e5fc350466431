#include "game_core/TriggersLogic.h"

#include <algorithm>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/scripts/RunUnicTriggers.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/OnFrame.h"
#include "game_core/fzxphys/Fzx.h"

namespace {
const std::vector<TriggerPtr>* RoomTriggers() {
  GrubwickTheGame* g = Game::g;
  return g && g->map && g->map->room ? &g->map->room->triggers : nullptr;
}

// Whether the trigger still stands in the current room's list; while nothing changed it is at its index.
bool Stands(const TriggerPtr& t, size_t i) {
  const std::vector<TriggerPtr>* now = RoomTriggers();
  if (!now) return false;
  return (i < now->size() && (*now)[i] == t) || std::find(now->begin(), now->end(), t) != now->end();
}
}  // namespace

void TriggersLogic::Frame() {
  // A behaviour's script may remove its own trigger or others, or take the player to another room: the
  // walk goes over the triggers the room had when it started (from the last to the first) and skips every
  // one that has left the current room's list since, all of them after a room switch or a restart.
  const std::vector<TriggerPtr>* now = RoomTriggers();
  if (!now) return;
  const std::vector<TriggerPtr> snap = *now;
  for (size_t i = snap.size(); i-- > 0;) {
    const TriggerPtr& t = snap[i];
    if (!t || !Stands(t, i)) continue;
    if (t->on_frame_ID != 0) OnFrame::Onsi(*t);
    if (t->pop && Stands(t, i)) OnFrame::OnsPop(*t);
  }
}

void TriggersLogic::RoomSwitch() { RunUnicTriggers waiting; }

void TriggersLogic::Clean() { waiters.clear(); }

void TriggersLogic::RemoveTrigger(const std::shared_ptr<Trigger>& t) {
  if (!t) return;
  TriggerPtr hold = t;  // the caller's handle may be an entry of the list it leaves
  GrubwickTheGame* g = Game::g;
  if (hold->f_body && g && g->fzx) g->fzx->DrawTrigger(*hold, false);
  hold->on_frame_ID = 0;
  // A hint shown over it would stay on the field with nothing under it.
  OnFrame::OnsCleanPop(*hold);
  if (g && g->map) g->map->RemoveTrigger(hold);
}
