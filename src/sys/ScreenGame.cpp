/*
 * Turns a stage size into scales and logical sizes. SetSizes picks the size's source and
 * SetSizesFor does the arithmetic, so the latter can run without a stage. The GUI scale alone is
 * kept between calls, through PlayerSetting.
 */
#include "sys/ScreenGame.h"

#include <cmath>
#include <map>

#include "Game.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "sys/Display.h"
#include "sys/PadPositionsReset.h"
#include "sys/Sys.h"
#include "sys/SysServices.h"
#include "sys/fonts/RastTextField.h"


namespace {
std::map<std::string, double>& StandIn() {
  // Map nodes do not move on insertion, so pointers handed out by PlayerSetting hold until
  // ResetForTests clears the table.
  static std::map<std::string, double> table;
  return table;
}

bool Phone(const std::string& p) { return p == "android" || p == "ios"; }
}  // namespace

double* ScreenGame::PlayerSetting(const std::string& field) {
  if (double* v = SysServices::services.player_setting(field)) return v;
  auto& t = StandIn();
  auto it = t.find(field);
  // The -1 lies outside 1 to 10, which makes SetSizesFor work out a GUI scale.
  if (it == t.end()) it = t.emplace(field, field == "gui_scale" ? -1.0 : -10.0).first;
  return &it->second;
}

void ScreenGame::ResetForTests() {
  StandIn().clear();
}

double ScreenGame::Cut(double x) { return x - std::fmod(x, 0.25); }
double ScreenGame::Round(double x) { return std::floor(x + 0.5); }

ScreenGame::~ScreenGame() { Game::screen.Leave(this); }

ScreenGame::ScreenGame() {
  Game::screen.Enter(this);
  SetSizes();
  RastTextField::USE_LANGO = true;
}

void ScreenGame::SetSizes(double force_menu_scale) {
  int w = 0, h = 0;
  if (Sys::screen && Sys::screen->width > 0) {
    w = Sys::screen->width;
    h = Sys::screen->hight;
  } else if (Stage* st = Stage::Current()) {
    w = st->StageWidth();
    h = st->StageHeight();
  } else {
    w = Device::Facts().screen_width;
    h = Device::Facts().screen_height;
  }
  SetSizesFor(w, h, Sys::PLATFORM, force_menu_scale);
}

void ScreenGame::SetSizesFor(int sw, int sh, const std::string& platform, double force_menu_scale) {
  bool phone = Phone(platform);
  game_scale = Cut(sh / 10.0 / 16.0);
  // The border makes the game area overhang the stage, so the offsets usually go negative:
  // 1920x1080 gives scale 6.75, width int(284.4 + 32) = 316 and game_off_x = -106.
  game_width = int(sw / game_scale + SAFE_BORDER);
  game_hight = int(sh / game_scale + SAFE_BORDER);
  game_off_x = Round((sw - game_width * game_scale) / 2);
  game_off_y = Round((sh - game_hight * game_scale) / 2);

  editor_scale = Cut(phone ? sh / PHONE_EDITOR_DIVISOR : 3.0);
  editor_width = int(Round(sw / editor_scale));
  editor_hight = int(Round(sh / editor_scale));

  double* stored = PlayerSetting("gui_scale");
  gui_scale = *stored;
  // A stored scale within range wins over the computed one. Otherwise 1080 on a desktop gives 5.4,
  // cut to 5.25.
  if (gui_scale < 1 || gui_scale > 10) {
    gui_scale = Cut(sh / (phone ? 140.0 : DESKTOP_DIVISOR));
    *stored = gui_scale;
    // Set ahead of PadPositionsReset so that the sizes already match the new scale while it runs.
    gui_width = sw / gui_scale;
    gui_height = sh / gui_scale;
    PadPositionsReset(true);
  }
  gui_width = sw / gui_scale;
  gui_height = sh / gui_scale;

  double m = phone ? sh / 120.0 : sh / DESKTOP_DIVISOR;
  // Zero means not forced; a forced scale is cut too, so 2.6 becomes 2.5.
  if (force_menu_scale != 0) m = force_menu_scale;
  menu_scale = Cut(m);
  menu_width = sw / menu_scale;
  menu_hight = sh / menu_scale;
}
