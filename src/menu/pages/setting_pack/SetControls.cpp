/*
 * Shows the touch switches and key rows that suit the device and writes each choice straight into
 * the user's settings and keyboard. A row carries its action's name, which Field turns into the
 * stored key code, so ACTIONS and Field must name the same actions. FakeMouse is switched off in
 * the constructor and on again in Clean, which also installs the main menu's input.
 */
#include "menu/pages/setting_pack/SetControls.h"

#include <cctype>

#include "Game.h"
#include "hard_inputs/AllChars.h"
#include "hard_inputs/FakeMouse.h"
#include "menu/Page.h"
#include "menu/SmallMenu.h"
#include "menu/elements/NameAndChar.h"
#include "menu/elements/OnOffSwitcher.h"
#include "menu/sw_parts/PriceLine.h"
#include "platform/device/Device.h"
#include "playerdata/User.h"
#include "sys/BlinkDo.h"
#include "sys/fonts/RastTextField.h"
#include "sys/Executer.h"
#include "sys/Sys.h"

SetControls::SetControls() : DefaultPage(BACKGROUND) { FakeMouse::Off(); }

// Points into k, so the caller can read and replace the binding; an unknown name gives null. Build
// uses the result unchecked, so each entry of ACTIONS needs a branch here.
unsigned* SetControls::Field(KCControls& k, const std::string& a) {
  if (a == "up") return &k.up;
  if (a == "down") return &k.down;
  if (a == "left") return &k.left;
  if (a == "right") return &k.right;
  if (a == "fire") return &k.fire;
  if (a == "jump") return &k.jump;
  if (a == "q") return &k.q;
  if (a == "e") return &k.e;
  if (a == "r") return &k.r;
  return nullptr;
}

std::string SetControls::KeyName(unsigned key_code) {
  static const AllChars names;
  std::string n = names.Name(int(key_code));
  if (n.empty()) return PriceLine::COIN;
  // The cast matters because toupper is undefined for a negative char.
  for (char& c : n) c = char(std::toupper(static_cast<unsigned char>(c)));
  return n;
}

bool SetControls::TouchDevice() {
  return Sys::IsPhone() || Device::Facts().touchscreen == "finger" || Sys::DEBUG;
}

void SetControls::Build() {
  if (!Game::user) {
    BackButton();
    return;
  }
  Settings& s = Game::user->settings;
  s.cold_keyboard = false;  // the stored bindings count as chosen from now on
  if (TouchDevice()) {
    AddNext(std::make_shared<OnOffSwitcher>("touchscreen", Call(&SetControls::OnSwitch), 100, s.touch_input));
    // These rows exist only while touch input is on, which is why OnSwitch enters the page again
    // after changing it.
    if (s.touch_input) {
      AddNext(std::make_shared<OnOffSwitcher>("finger_pad", Call(&SetControls::OnSwitch), 100, s.nowasd));
      AddButton("pad_size", Call(&SetControls::OnClick));
    }
  }
  if (Sys::PLATFORM == Platforms::PC || Sys::PLATFORM == Platforms::MACOS) {
    for (const char* action : ACTIONS) {
      auto row = std::make_shared<NameAndChar>(std::string("bt_") + action, KeyName(*Field(Game::user->keyboard, action)),
                                               60, 40, Call(&SetControls::NewBut));
      row->name = action;
      rows[action] = row;
      AddNext(row);
    }
  }
  if (Device::Facts().game_controllers) AddButton("pad_set", Call(&SetControls::OnClick));
  BackButton();
}

// Keeps one key to one action. If "up" holds 87 and the player presses 87 on the "jump" row, jump
// takes 87, up drops to 0, and up's row goes blank and blinks.
void SetControls::NewBut(NameAndChar& row, int, int key_code) {
  if (!Game::user) return;
  KCControls& k = Game::user->keyboard;
  unsigned* mine = Field(k, row.name);
  if (!mine) return;
  *mine = unsigned(key_code);
  for (const char* action : ACTIONS) {
    // The row's own action already holds the new code and would be cleared here too.
    if (row.name == action) continue;
    unsigned* other = Field(k, action);
    if (*other != unsigned(key_code)) continue;
    *other = 0;
    // Indexing the map adds an empty entry for an action without a row, hence the test.
    if (auto r = rows[action]) {
      r->Set(" ");
      BlinkDo{r->Value()};
    }
  }
  row.Set(KeyName(unsigned(key_code)));
}

void SetControls::OnSwitch(bool state, const std::string& name) {
  if (!Game::user) return;
  if (name == "touchscreen") {
    Game::user->settings.touch_input = state;
    if (Game::mainMenu) Game::mainMenu->GoToPage(Page::SETTING_CONTROL);
  } else if (name == "finger_pad") {
    Game::user->settings.nowasd = state;
  }
}

void SetControls::OnClick(const std::string& name) {
  if (!Game::mainMenu) return;
  if (name == "pad_size") Game::mainMenu->GoToPage(Page::SETTING_CONTROL_PAD);
  if (name == "pad_set") Game::mainMenu->GoToPage(Page::SETTING_CONTROL_CONTROLLER);
}

void SetControls::Clean() {
  FakeMouse::On();
  Executer::services.install_input(Executer::MAIN_MENU);
  if (Game::user) Game::user->Save(false);
}
