/*
 * Wraps two calls with fixed arguments: a text in the title font, and the pop-up's own AddB with
 * the exit colours.
 */
#include "game_core/gui/swf_pops/assets/PopTitle.h"

#include "game_core/gui/swf_pops/IngamePopMenu.h"
#include "sys/fonts/RastTextField.h"

std::shared_ptr<RastTextField> PopTitle::Make(const std::string& text) {
  return RastTextField::Make(text, 0, 0, RastFontStyle(FONT));
}

void PopTitle::ExitButton(IngamePopMenu& pop) { pop.AddB("to_menu", EXIT_FACE, EXIT_TEXT, EXIT_HOVER); }
