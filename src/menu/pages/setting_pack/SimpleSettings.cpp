#include "menu/pages/setting_pack/SimpleSettings.h"

#include "Game.h"
#include "menu/Page.h"
#include "menu/SmallMenu.h"
#include "menu/sw_parts/Flagshtok.h"

void SimpleSettings::Build() {
  for (const char* name : {"sound", "video", "cntrls", "ingame"}) AddButton(name, Call(&SimpleSettings::OnClick));
  BackButton();
}

void SimpleSettings::AfterBuild() { Flagshtok::Make(true); }

void SimpleSettings::OnClick(const std::string& name) {
  SmallMenu* menu = Game::mainMenu;
  if (!menu) return;
  if (name == "sound") menu->GoToPage(Page::SETTING_SOUND);
  if (name == "video") menu->GoToPage(Page::SETTING_VIDEO);
  if (name == "cntrls") menu->GoToPage(Page::SETTING_CONTROL);
  if (name == "ingame") menu->GoToPage(Page::SETTING_GAME);
}
