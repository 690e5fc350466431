/*
 * Both buttons share one handler that tells them apart by name; whatever is not "credits" opens
 * the wiki page.
 */
#include "menu/pages/InfoPage.h"

#include "Game.h"
#include "menu/Page.h"
#include "menu/SmallMenu.h"

void InfoPage::Build() {
  AddButton("credits", Call(&InfoPage::OnClick));
  AddButton("wiki", Call(&InfoPage::OnClick));
  BackButton();
}

void InfoPage::OnClick(const std::string& name) {
  if (!Game::mainMenu) return;
  Game::mainMenu->GoToPage(name == "credits" ? Page::CREDITS : Page::WIKI);
}
