#include "menu/pages/PlayMenu.h"

#include "Game.h"
#include "menu/Page.h"
#include "menu/SmallMenu.h"
#include "menu/sw_parts/SeasonSelectMenu.h"
#include "menu/sw_parts/UmanIconsPlayMenu.h"
#include "parts/uman/Umanity.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

void PlayMenu::Build() {
  if (Game::uman) Game::uman->ShakeForRound();
  carousel = std::make_shared<SeasonSelectMenu>();
  AddNext(carousel);
  AddNext(std::make_shared<UmanIconsPlayMenu>(Call(&PlayMenu::HeroClick)));
  BackButton();
}

void PlayMenu::AfterBuild() {
  // Everything shown holds its own copy of its picture.
  if (Sys::disk) Sys::disk->CleanStorages();
}

void PlayMenu::HeroClick(const std::string& name) {
  if (name.empty() || name[0] < '0' || name[0] > '2') return;
  if (Game::uman) Game::uman->current_uman = name[0] - '0';
  if (Game::mainMenu) Game::mainMenu->GoToPage(Page::UNIT_SET);
}
