/*
 * Builds one button per settings sub-page, then adds the language flags and, when the player's
 * stored web address is plain http, a yellow notice along the bottom edge. Each button's name is
 * the key OnClick compares, so a new entry needs a change in both places.
 */
#include "menu/pages/setting_pack/SimpleSettings.h"

#include "Game.h"
#include "menu/Page.h"
#include "menu/SmallMenu.h"
#include "menu/sw_parts/Flagshtok.h"
#include "platform/net/HttpClient.h"
#include "playerdata/User.h"
#include "sys/Display.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"
#include "sys/fonts/RastTextField.h"

void SimpleSettings::Build() {
  for (const char* name : {"sound", "video", "cntrls", "ingame"}) AddButton(name, Call(&SimpleSettings::OnClick));
  BackButton();
}

void SimpleSettings::AfterBuild() {
  Flagshtok::Make(true);
  // The service address lives only in the record; the player learns here what a plain one gives away.
  if (!Game::user) return;
  const std::string& address = Game::user->settings.web_address;
  if (!HttpClient::IsWebAddress(address) || HttpClient::IsHttps(address)) return;
  const double ms = Game::screen ? Game::screen->menu_scale : 1;
  auto note = RastTextField::Make("web_plain_http", 0, 0, RastFontStyle("", 0xFFD400));
  note->name = "web_plain_http";
  note->scale_x = note->scale_y = ms;
  const int sw = Sys::screen ? Sys::screen->width : 0;
  const int sh = Sys::screen ? Sys::screen->hight : 0;
  // Width() follows the scale already set, so the ratio brings the note to the free width: with ms
  // 2 and a screen of 320 the room is 304, and a note 380 wide drops to scale 1.6. With no screen,
  // sw is 0 and the test keeps the scale from turning negative.
  if (sw > 0 && note->Width() > sw - 8 * ms) note->scale_x = note->scale_y = ms * (sw - 8 * ms) / note->Width();
  note->x = sw / 2.0 - note->Width() / 2;
  note->y = sh - note->Height() - 4 * ms;
  AddChild(note);
}

void SimpleSettings::OnClick(const std::string& name) {
  SmallMenu* menu = Game::mainMenu;
  if (!menu) return;
  if (name == "sound") menu->GoToPage(Page::SETTING_SOUND);
  if (name == "video") menu->GoToPage(Page::SETTING_VIDEO);
  if (name == "cntrls") menu->GoToPage(Page::SETTING_CONTROL);
  if (name == "ingame") menu->GoToPage(Page::SETTING_GAME);
}
