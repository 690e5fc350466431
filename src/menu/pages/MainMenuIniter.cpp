/*
 * Fills the main page in two passes: Build puts the title and buttons into the page's column, and
 * AfterBuild places the label, flags and icons outside it, directly on the stage's content.
 * Buttons and icons share the handler OnClick, which picks the action by the element's name, so
 * the names given at creation must match its branches. A name without a branch goes to Navigator.
 */
#include "menu/pages/MainMenuIniter.h"

#include "Game.h"
#include "menu/Page.h"
#include "menu/SmallMenu.h"
#include "menu/elements/DevBar.h"
#include "menu/sw_parts/Flagshtok.h"
#include "menu/sw_parts/IconButton.h"
#include "menu/sw_parts/Navigator.h"
#include "playerdata/User.h"
#include "sys/Display.h"
#include "sys/Executer.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"
#include "sys/fonts/RastTextField.h"

namespace {
struct IconLook {
  const char* name;
  uint32_t up, over;
};
// AfterBuild reads the matching row directly, so every name that Icons returns needs a row here.
constexpr IconLook ICONS[] = {
    {"ask", 0x00AAFF, 0x263F5B}, {"vk", 0x597DA3, 0x263F5B},  {"fb", 0x4862A3, 0x263F5B},
    {"plm", 0xFFFFFF, 0x333333}, {"stm", 0x000000, 0x333333},
};
}  // namespace

MainMenuIniter::MainMenuIniter() : DefaultPage(BACKGROUND) {}

void MainMenuIniter::Build() {
  AddNext(RastTextField::Make("<grubwick>", 0, 0, RastFontStyle("grubwick")));
  AddHeader("full", 0xFFD400);
  push_scale = 1.02;
  auto play = AddButton("play", Call(&MainMenuIniter::OnClick));
  AddLast(2);
  auto editor = AddButton("editor", Call(&MainMenuIniter::OnClick));
  auto settings = AddButton("settings", Call(&MainMenuIniter::OnClick));
  AddButton("exit", Call(&MainMenuIniter::OnClick), 0xF15738, 0xFFFFFF, 0x991900);
  // A button whose target page the menu does not have stays visible but disabled.
  play->SetEnabled(SmallMenu::HasPage(Page::PLAY));
  editor->SetEnabled(EDITOR_READY);
  settings->SetEnabled(SmallMenu::HasPage(Page::SETTINGS));
}

std::string MainMenuIniter::BuildLabel() {
  std::string label = Game::BUILD_NAME;
  // Without a user or a profile the id is empty, and the label is the build name alone.
  std::string id = Game::user && Game::user->profile ? Game::user->profile->myid : "";
  // Searching backwards from position 0 tests the start only: "mrv123" adds " ID123", and an id
  // with another beginning adds nothing.
  if (id.rfind("mrv", 0) == 0) label += " ID" + id.substr(3);
  return label;
}

std::vector<std::string> MainMenuIniter::Icons(const std::string& platform) {
  std::vector<std::string> out = {"ask", "vk", "fb"};
  if (platform == Platforms::PC) out.push_back("plm");
  if (platform == Platforms::ANDROID || platform == Platforms::IOS) out.push_back("stm");
  return out;
}

void MainMenuIniter::AfterBuild() {
  SwfStage* swf = Sys::screen ? Sys::screen->swf.get() : nullptr;
  if (!swf) return;
  const double ms = Game::screen ? Game::screen->menu_scale : 1;
  const int sw = Sys::screen->width, sh = Sys::screen->hight;

  auto label = RastTextField::Make(BuildLabel());
  label->alpha = 0.3;
  label->scale_x = label->scale_y = 0.5 * ms;
  label->x = label->y = 0.5 * ms;
  swf->content->AddChild(label);

  Flagshtok::Make(true);

  // The lower edge for the next icon, moved up after each one by a gap of one menu scale. With a
  // stage height of 600, a scale of 2 and a drawn height of 32, the first icon stands at 566 and
  // the second at 532.
  double bottom = sh - ms;
  for (const std::string& name : Icons(Sys::PLATFORM)) {
    const IconLook* look = nullptr;
    for (const IconLook& l : ICONS)
      if (name == l.name) look = &l;
    auto icon = std::make_shared<IconButton>(name, Call(&MainMenuIniter::OnClick), look->up, look->over, 16, 16);
    icon->scale_x = icon->scale_y = ms;
    icon->x = sw - ms - icon->Width();
    icon->y = bottom - icon->Height();
    bottom = icon->y - ms;
    swf->content->AddChild(icon);
  }

  if (Sys::DEBUG) swf->content->AddChild(DevBar::Make());
}

void MainMenuIniter::OnClick(const std::string& name) {
  SmallMenu* menu = Game::mainMenu;
  if (name == "play") {
    if (menu) menu->GoToPage(Page::PLAY);
  } else if (name == "editor") {
    Executer().RunEditor(false);
  } else if (name == "settings") {
    if (menu) menu->GoToPage(Page::SETTINGS);
  } else if (name == "exit") {
    Sys::Exit();
  } else if (name == "ask") {
    if (menu) menu->GoToPage(Page::INFO);
  } else {
    Navigator link(name);
  }
}
