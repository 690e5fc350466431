/*
 * Pauses the round for a pop-up and, for "bigstring", shows the text of a key over it. Pausing
 * needs a round that is not ending and a pop menu that can show, but a "dae" trigger area is
 * removed even when neither pause nor text came about.
 */
#include "amap/scripts/PopUpReader.h"

#include <algorithm>
#include <cctype>

#include "amap/Trigger.h"
#include "amap/scripts/OnsScript.h"
#include "amap/scripts/ScriptRound.h"
#include "game_core/Logic.h"
#include "game_core/TriggersLogic.h"
#include "game_core/gui/swf_pops/BigString.h"

PopUpReader::PopUpReader(OnsScript& run, const std::shared_ptr<OnS>& target) {
  if (run.args.empty()) return;
  // A reference, so the full name replaces the short form in run.args itself.
  std::string& kind = run.args[0];
  if (kind == "g") kind = "game";
  if (kind == "bs") kind = "bigstring";
  Logic* l = ScriptRound::L();
  const bool can = l && !l->Ending() && IngamePopMenu::CanShow();
  if (kind == "bigstring") {
    std::string key = run.Word(2);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (can) {
      l->Pause(true);
      IngamePopMenu::Show(std::make_shared<BigString>(key));
    }
  } else if (kind == "game") {
    if (can) l->Pause(true);
  } else {
    run.Note("Unknown pop-up \"" + kind + "\"");
  }
  auto area = ScriptRound::AsTrigger(target);
  if (area && l && l->triggers_logic && run.dae)
    l->triggers_logic->RemoveTrigger(area);
}
