#include "menu/SmallMenu.h"

#include "Game.h"
#include "playerdata/User.h"

void SmallMenu::GoToPage(int page) {
  now = page;
  if (Game::user) Game::user->OnMainMenu();
}
