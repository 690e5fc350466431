/*
 * Switches between a closed view with one flag and an open list of them all, replacing its
 * children each time. The pictures come from a table held by the main menu, so they are read from
 * disk once and shared by later switchers. Every button leads to OnFlag, which opens the list,
 * goes to the cheat page or changes the language.
 */
#include "menu/sw_parts/Flagshtok.h"

#include <algorithm>

#include "Game.h"
#include "menu/Page.h"
#include "menu/SmallMenu.h"
#include "menu/elements/ButtonX.h"
#include "sys/Connector.h"
#include "sys/Disk.h"
#include "sys/Display.h"
#include "sys/FileTypeDisk.h"
#include "sys/Lan.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"
#include "sys/SysSettingsSaver.h"

std::shared_ptr<Flagshtok> Flagshtok::Make(bool autoplace) {
  auto f = std::make_shared<Flagshtok>();
  f->Rebuild();
  if (autoplace) {
    const double ms = Game::screen ? Game::screen->menu_scale : 1;
    const int sw = Sys::screen ? Sys::screen->width : 0;
    f->scale_x = f->scale_y = ms;
    // The scale must be set first, because Width() is read here: with a screen of 320, ms 2 and a
    // width of 30, x is 288.
    f->x = sw - ms - f->Width();
    f->y = ms;
    if (Sys::screen && Sys::screen->swf) Sys::screen->swf->content->AddChild(f);
  }
  return f;
}

void Flagshtok::LoadFlags() {
  SmallMenu* menu = Game::mainMenu;
  if (!menu || !menu->flags.empty() || !Sys::disk) return;
  std::vector<std::string> langs = Sys::connector ? Sys::connector->SupportedLanguages() : std::vector<std::string>{};
  FileTable files = Sys::disk->helper.FilesToObject(Sys::disk->folder_app + FOLDER, FileTypeDisk::PNG_FILE_TYPE, false);
  for (auto& [key, content] : files) {
    if (!content.picture) continue;
    // Other pictures in the folder are passed over: a flag counts only if its two-letter key is a
    // supported language, or if it is the cheat flag.
    bool language = key.size() == 2 && std::find(langs.begin(), langs.end(), key) != langs.end();
    if (language || key == CHEAT_FLAG) menu->flags[key] = content.picture;
  }
}

std::shared_ptr<DisplayObject> Flagshtok::FlagButton(const std::string& name, const std::string& key) {
  DisplayObjectPtr face;
  if (Game::mainMenu) {
    auto it = Game::mainMenu->flags.find(key);
    if (it != Game::mainMenu->flags.end()) face = std::make_shared<Bitmap>(it->second);
  }
  // A strong pointer here would make a cycle, since the switcher owns its buttons. It also means
  // Rebuild works only once a shared_ptr owns the switcher, which is why Make calls it after
  // construction. The lock in the click keeps the switcher alive while Open removes the clicked
  // button.
  std::weak_ptr<DisplayObject> self = weak_from_this();
  return std::make_shared<ButtonX>(name, [self](const std::string& n) {
    auto hold = self.lock();
    if (hold) static_cast<Flagshtok*>(hold.get())->OnFlag(n);
  }, 0, 0, face);
}

void Flagshtok::Rebuild() {
  LoadFlags();
  RemoveChildren();
  std::string current = Sys::settings ? Sys::settings->language : Lan::Current();
  AddChild(FlagButton("open", current));
}

void Flagshtok::Open() {
  RemoveChildren();
  if (!Game::mainMenu) return;
  double y = 0;
  for (const auto& [key, picture] : Game::mainMenu->flags) {
    auto b = FlagButton(key, key);
    b->y = y;
    y += b->Height() + 1;
    AddChild(b);
  }
}

void Flagshtok::OnFlag(const std::string& name) {
  SmallMenu* menu = Game::mainMenu;
  if (name == "open") {
    Open();
  } else if (name == CHEAT_FLAG) {
    if (menu) menu->GoToPage(Page::CHEAT);
  } else {
    Lan::SetLaguage(name);
    // Going to the page already shown builds it anew, so its texts come out in the new language.
    if (menu) menu->GoToPage(menu->now);
  }
}
