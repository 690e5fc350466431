/*
 * Puts one wrapped text into the pop-up's column; the key is stored before Init, because Init runs
 * Build, which reads it.
 */
#include "game_core/gui/swf_pops/BigString.h"

#include "Game.h"
#include "sys/Lan.h"
#include "sys/ScreenGame.h"
#include "sys/fonts/RastTextField.h"

BigString::BigString(const std::string& k) : key(k) {
  name = "bigstring";
  Init();
}

void BigString::Build() {
  text = Lan::BigGo(key);
  const double width = Game::screen ? Game::screen->menu_width - 32 : 0;
  AddDo(RastTextField::Make(text, width > 1 ? width : 1));
}
