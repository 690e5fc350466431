/*
 * Shows one notice and lets a timer lead to the next page; Clean drops the timer, so leaving early
 * does not cause a second page change.
 */
#include "menu/pages/Disclaimer.h"

#include "Game.h"
#include "menu/Page.h"
#include "menu/SmallMenu.h"
#include "platform/app/App.h"
#include "sys/fonts/RastTextField.h"

void Disclaimer::Build() {
  AddNext(RastTextField::Make("mn_ea_wrn", 0, 0, RastFontStyle("", 0xFFD400)), 1, 1.5);
  back_type = 0;
  timer_ = App::Get().SetTimeout(SHOW_MS, Later(&Disclaimer::Done));
}

void Disclaimer::Clean() {
  if (timer_ && App::Get().Started()) App::Get().ClearTimer(timer_);
  timer_ = 0;
}

void Disclaimer::Done() {
  // Already fired, so Clean has nothing left to clear.
  timer_ = 0;
  if (Game::mainMenu) Game::mainMenu->GoToPage(Page::LOGOS);
}
