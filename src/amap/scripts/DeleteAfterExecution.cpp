/*
 * Clears away a script's target once its command has run, choosing the removal by the target's
 * kind; a target that is neither unit nor trigger stays.
 */
#include "amap/scripts/DeleteAfterExecution.h"

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/scripts/ScriptServices.h"
#include "amap/scripts/OnsScript.h"
#include "amap/scripts/ScriptRound.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/TriggersLogic.h"

DeleteAfterExecution::DeleteAfterExecution(OnsScript& run) {
  // This shared copy keeps the object alive while the room drops its own pointer.
  std::shared_ptr<OnS> target = run.target;
  if (!target || !ScriptRound::CurrentRoom()) return;
  ScriptServices& ops = ScriptServices::services;
  // Comes before the room check, so the hint goes even when the command has already removed its
  // object.
  if (target->data.Has(Data::FG)) ops.OnsCleanPop(target);
  if (!ScriptRound::InCurrentRoom(target)) return;  // already killed or removed by the command
  if (auto u = ScriptRound::AsUnit(target)) {
    ops.KillUnit(u);
  } else if (auto t = ScriptRound::AsTrigger(target)) {
    Logic* l = ScriptRound::L();
    if (l && l->triggers_logic) l->triggers_logic->RemoveTrigger(t);
  }
}
