/*
 * Builds the video rows from the system settings, which hold the window, and the user's settings,
 * which hold the light and particle choices. Window changes go through ApplyWindow and take effect
 * at once; the others only change the user's settings in memory until Clean saves them. Both
 * handlers tell the rows apart by name.
 */
#include "menu/pages/setting_pack/SetVideo.h"

#include <cstdio>

#include "Game.h"
#include "menu/Page.h"
#include "menu/SmallMenu.h"
#include "menu/elements/OnOffSwitcher.h"
#include "menu/elements/ValSwitcher.h"
#include "platform/device/Device.h"
#include "playerdata/User.h"
#include "sys/Display.h"
#include "sys/Lan.h"
#include "sys/Sys.h"
#include "sys/SysSettingsSaver.h"

namespace {
constexpr int WIDTH = 100;
const int SIZES[] = {640, 720, 800, 960, 1024, 1280, 1366, 1600, 1920, 2048, 2560};

// Saves, applies, then enters the page again, because the size row exists only outside full
// screen.
void ApplyWindow() {
  if (Sys::settings) Sys::settings->Save();
  if (Sys::screen) Sys::screen->SetScreen(true);
  if (Game::mainMenu) Game::mainMenu->GoToPage(Page::SETTING_VIDEO);
}
}  // namespace

std::vector<std::string> SetVideo::Resolutions(int sw, int sh) {
  std::vector<std::string> out = {"auto"};
  // Both limits are exclusive. A screen of 1920 by 1080 allows less than 1728 by 864, so 1366 x
  // 768 is the widest entry and 1600 x 900 is left out for its height.
  const int max_w = int(0.9 * sw), max_h = int(0.8 * sh);
  for (int w : SIZES)
    for (int h : {int(w / 4.0 * 3), int(w / 16.0 * 9)})
      if (w < max_w && h < max_h) out.push_back(std::to_string(w) + " x " + std::to_string(h));
  return out;
}

void SetVideo::Build() {
  const bool desktop = Sys::PLATFORM == Platforms::PC || Sys::PLATFORM == Platforms::MACOS;
  SysSettingsSaver* sys = Sys::settings;
  if (desktop && sys) {
    AddNext(std::make_shared<OnOffSwitcher>("full_screen", Call(&SetVideo::OnSwitch), WIDTH, sys->screen_fullscreen));
    if (!sys->screen_fullscreen) {
      auto sizes = Resolutions(Device::Facts().screen_width, Device::Facts().screen_height);
      // Must be written exactly as Resolutions writes its entries, since the match below compares
      // text.
      const std::string saved = std::to_string(sys->screen_width) + " x " + std::to_string(sys->screen_hight);
      // A saved size that is not in the list shows as "auto", the first entry.
      int at = 0;
      for (size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i] == saved) at = int(i);
      AddNext(std::make_shared<ValSwitcher>("res", Call(&SetVideo::OnValue), WIDTH, at, sizes,
                                            std::vector<std::string>{}, true));
    }
  }
  AddHeader("qlt_light");
  std::vector<std::string> values, labels;
  // A quality that matches no entry, such as the 0 used without a user, selects the first one, 16.
  int at = 0;
  const int quality = Game::user ? Game::user->settings.light_quality : 0;
  for (int i = 0; i < 5; ++i) {
    values.push_back(std::to_string(QUALITIES[i]));
    labels.push_back(Lan::Go("l_qlt_" + values.back()));  // the row shows its labels as given
    if (QUALITIES[i] == quality) at = i;
  }
  auto light = std::make_shared<ValSwitcher>("qlt_light", Call(&SetVideo::OnValue), WIDTH, at, values, labels);
  AddNext(light);
  const Settings* s = Game::user ? &Game::user->settings : nullptr;
  AddNext(std::make_shared<OnOffSwitcher>("dyn_light", Call(&SetVideo::OnSwitch), WIDTH, s ? s->light_fx : true));
  AddNext(std::make_shared<OnOffSwitcher>("particles", Call(&SetVideo::OnSwitch), WIDTH, s ? s->particles : true));
  BackButton();
}

void SetVideo::OnSwitch(bool state, const std::string& name) {
  if (name == "full_screen") {
    if (!Sys::settings) return;
    Sys::settings->screen_fullscreen = state;
    ApplyWindow();
    return;
  }
  if (!Game::user) return;
  if (name == "dyn_light") Game::user->settings.light_fx = state;
  if (name == "particles") Game::user->settings.particles = state;
}

void SetVideo::OnValue(const std::string& value, const std::string& name) {
  if (name == "qlt_light") {
    if (Game::user) Game::user->settings.light_quality = std::atoi(value.c_str());
    return;
  }
  if (name != "res" || !Sys::settings) return;
  int w = 0, h = 0;
  if (value == "auto") {
    // "auto" is stored as a plain size of 70% of the screen each way, not as a mode, so it does
    // not follow a later change of screen.
    w = int(0.7 * Device::Facts().screen_width);
    h = int(0.7 * Device::Facts().screen_height);
  } else if (std::sscanf(value.c_str(), "%d x %d", &w, &h) != 2) {
    // Text that does not hold two numbers leaves the window as it is.
    return;
  }
  Sys::settings->screen_width = w;
  Sys::settings->screen_hight = h;
  // Choosing a size always means a window, so full screen is cleared before applying.
  Sys::settings->screen_fullscreen = false;
  ApplyWindow();
}

void SetVideo::Clean() {
  if (Game::user) Game::user->Save();
}
