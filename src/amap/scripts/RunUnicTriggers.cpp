/*
 * Adds trigger numbers to the shared waiting list, then works through a copy of it from newest to
 * oldest, running "on_call" on the room's triggers that carry each number. A number found in the
 * room leaves the list; one with no trigger here keeps waiting for a later pass. A called line may
 * itself call numbers or change the round, so the live list is consulted again before each number.
 */
#include "amap/scripts/RunUnicTriggers.h"

#include <algorithm>
#include <exception>

#include "Game.h"
#include "amap/Map.h"
#include "amap/scripts/OnsScript.h"
#include "amap/scripts/ScriptWords.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/SnapshotWalk.h"
#include "game_core/TriggersLogic.h"
#include "sys/Sys.h"

namespace {
TriggersLogic* Triggers() {
  GrubwickTheGame* g = Game::g;
  return g && g->map ? Logic::Of<TriggersLogic>() : nullptr;
}

const std::vector<TriggerPtr>* RoomTriggers() {
  GrubwickTheGame* g = Game::g;
  return g && g->map && g->map->room ? &g->map->room->triggers : nullptr;
}

bool Waiting(const TriggersLogic* tl, int n) {
  return tl && std::find(tl->waiters.begin(), tl->waiters.end(), n) != tl->waiters.end();
}

struct Running {
  std::set<int>& set;
  int n;
  Running(std::set<int>& s, int number) : set(s), n(number) { set.insert(n); }
  ~Running() { set.erase(n); }
};
}  // namespace

RunUnicTriggers::RunUnicTriggers(const std::vector<std::string>& numbers) {
  TriggersLogic* tl = Triggers();
  if (!tl) return;
  for (const std::string& w : numbers) {
    int n = 0;
    if (!ScriptWords::Int(w, &n)) continue;  // lock words and the like count as 0
    // Zero, negative and already waiting numbers are dropped: "3 3 0" adds a single 3.
    if (n > 0 && !Waiting(tl, n)) tl->waiters.push_back(n);
  }
  const std::vector<int> waiting = tl->waiters;
  for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) {
    const int n = *it;
    TriggersLogic* calls = Triggers();  // a restart in an earlier call renews the triggers logic
    // An earlier call may have served this number already, or its own pass may be running further
    // out.
    if (!Waiting(calls, n) || calls->running.count(n)) continue;
    bool found = false;
    try {
      Running guard(calls->running, n);
      SnapshotWalk<Trigger>(
          RoomTriggers,
          [&](const TriggerPtr& t) {
            if (t->unic != n) return;
            found = true;
            OnsScript call(t, nullptr, "on_call", true, true);
          },
          /*backwards=*/true);
    } catch (const std::exception& e) {
      // A throwing call ends the pass of this number; the remaining numbers still get theirs.
      Sys::ErrorCatcher(SysError::Of(e), "Call " + std::to_string(n), "RunUnicTriggers");
    }
    TriggersLogic* now = Triggers();
    if (found && now) now->waiters.erase(std::remove(now->waiters.begin(), now->waiters.end(), n), now->waiters.end());
  }
}
