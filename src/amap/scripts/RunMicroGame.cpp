/*
 * Pauses the round, starts the landing game, and at either end resumes the round and calls the
 * matching trigger number.
 */
#include "amap/scripts/RunMicroGame.h"

#include "Game.h"
#include "amap/scripts/OnsScript.h"
#include "amap/scripts/ScriptRound.h"
#include "game_core/Logic.h"
#include "microgames/simple/MgLanding.h"
#include "sys/Display.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"

RunMicroGame::RunMicroGame(const std::string&, int win, int lose) {
  Logic* l = ScriptRound::L();
  if (!l || l->Ending()) return;
  l->Pause(true);
  // The callbacks capture just their number, so they can run after this object is gone.
  MicroGame::Start<MgLanding>([win] { BackToRound(win); }, [lose] { BackToRound(lose); });
}

void RunMicroGame::BackToRound(int number) {
  if (Logic* l = ScriptRound::L()) l->Pause(false);
  if (Sys::screen && Sys::screen->swf) Sys::screen->swf->Clean();
  if (auto game = Game::microgame) game->FullClean();
  if (!ScriptRound::Round()) {
    MicroGame::ReturnToScreenBeneath();  // the round went away while the game ran
    return;
  }
  // No object holds this line, so both parties are null.
  OnsScript call(nullptr, nullptr, "map call " + std::to_string(number), true, true, true);
}
