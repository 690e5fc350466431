/*
 * Puts a PIN pad between a locked script line and its execution, pausing the round while the pad
 * is up.
 */
#include "amap/scripts/LockedScript.h"

#include <exception>
#include <memory>

#include "Game.h"
#include "amap/scripts/OnsScript.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/gui/swf_pops/lockers/LockerPop.h"
#include "game_core/gui/swf_pops/lockers/PinLock.h"
#include "sys/Sys.h"

LockedScript::LockedScript(OnsScript& run) {
  Logic* logic = Logic::Now();
  if (logic && logic->Ending()) return;
  if (!logic || !IngamePopMenu::CanShow()) {
    run.Fail("No round to show the PIN pad over");
    return;
  }
  std::shared_ptr<PinLock> pad;
  // The pad is built before the pause, so a failure here leaves the round running.
  try {
    pad = std::make_shared<PinLock>(run.LockFolder(), run.LockCodeWord());
  } catch (const std::exception& e) {
    Sys::ErrorCatcher(SysError::Of(e, "FileError"), "PIN pad " + run.LockFolder(), "LockedScript");
    run.Fail("No PIN pad \"" + run.LockFolder() + "\"");
    return;
  }
  logic->Pause(true);
  // The pad stays open after this call returns, so it gets its own copy of the run instead of a
  // reference.
  opened = IngamePopMenu::Show(LockerPop::Make(pad, std::make_shared<OnsScript>(run)));
}
