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
  // Back from the hero set-up page the carousel stands as it was left: a click on an episode of the
  // grid the player saw starts it.
  if (Game::mainMenu && Game::mainMenu->before == Page::UNIT_SET)
    carousel->Show(Game::mainMenu->play_place.cover, Game::mainMenu->play_place.open);
  AddNext(carousel);
  AddNext(std::make_shared<UmanIconsPlayMenu>(Call(&PlayMenu::HeroClick)));
  BackButton();
}

void PlayMenu::AfterBuild() {
  // Everything shown holds its own copy of its picture.
  if (Sys::disk) Sys::disk->CleanStorages();
}

void PlayMenu::Clean() {
  if (Game::mainMenu && carousel) Game::mainMenu->play_place = {carousel->index, carousel->Opened()};
}

void PlayMenu::HeroClick(const std::string& name) {
  if (name.empty() || name[0] < '0' || name[0] > '2') return;
  if (Game::uman) Game::uman->current_uman = name[0] - '0';
  if (Game::mainMenu) Game::mainMenu->GoToPage(Page::UNIT_SET);
}
