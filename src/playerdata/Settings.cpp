/*
 * Ties the settings to their JSON names, repairs values after a read and fetches the coin count
 * before a write. The names in Describe are the stored format: after a rename, the value in an
 * existing file no longer reaches its field. Coins go one way here, from the coiner into the
 * record.
 */
#include "playerdata/Settings.h"

#include <cmath>

#include "Game.h"
#include "parts/coins/Coiner.h"
#include "sys/Display.h"
#include "sys/Sys.h"

void Settings::Describe(RecordFields& t) {
  t.Int("coins", &coins);
  t.Bool("use_networks", &use_networks);
  t.Bool("cold_keyboard", &cold_keyboard);
  t.Bool("touch_input", &touch_input);
  t.Bool("nowasd", &nowasd);
  t.Number("gui_scale", &gui_scale);
  t.Text("gui_skin", &gui_skin);
  t.Int("light_quality", &light_quality);
  t.Bool("particles", &particles);
  t.Bool("light_fx", &light_fx);
  t.Int("fps", &fps);
  t.Text("generator", &generator);
  t.Int("sound", &sound);
  t.Int("music", &music);
  t.Bool("fake_mouse", &fake_mouse);
  t.Bool("auto_fire", &auto_fire);
  t.Bool("bonus_weapon", &bonus_weapon);
  t.Number("wasd_pl_x", &wasd_pl_x);
  t.Number("wasd_pl_y", &wasd_pl_y);
  t.Number("q_pl_x", &q_pl_x);
  t.Number("q_pl_y", &q_pl_y);
  t.Number("e_pl_x", &e_pl_x);
  t.Number("e_pl_y", &e_pl_y);
  t.Number("r_pl_x", &r_pl_x);
  t.Number("r_pl_y", &r_pl_y);
  t.Number("jump_pl_x", &jump_pl_x);
  t.Number("jump_pl_y", &jump_pl_y);
  t.Number("fire_pl_x", &fire_pl_x);
  t.Number("fire_pl_y", &fire_pl_y);
  t.Text("web_address", &web_address);
}

// The result points into this object and must not outlive it. Pointers to members let one static
// table serve every instance; a new position needs an entry here as well as in Describe.
double* Settings::NumberField(const std::string& name) {
  struct Entry {
    const char* name;
    double Settings::*field;
  };
  static const Entry entries[] = {
      {"gui_scale", &Settings::gui_scale}, {"wasd_pl_x", &Settings::wasd_pl_x}, {"wasd_pl_y", &Settings::wasd_pl_y},
      {"q_pl_x", &Settings::q_pl_x},       {"q_pl_y", &Settings::q_pl_y},       {"e_pl_x", &Settings::e_pl_x},
      {"e_pl_y", &Settings::e_pl_y},       {"r_pl_x", &Settings::r_pl_x},       {"r_pl_y", &Settings::r_pl_y},
      {"jump_pl_x", &Settings::jump_pl_x}, {"jump_pl_y", &Settings::jump_pl_y}, {"fire_pl_x", &Settings::fire_pl_x},
      {"fire_pl_y", &Settings::fire_pl_y}};
  for (const Entry& e : entries)
    if (name == e.name) return &(this->*e.field);
  return nullptr;
}

void Settings::ChekMe() {
  // The round's fixed step is built on 60 frames a second whatever was stored.
  fps = 60;
  if (Sys::screen) Sys::screen->SetFPS(fps);
  // The default of -1 means nothing was chosen yet, so the platform decides.
  if (light_quality < 1) light_quality = Sys::PLATFORM == "macos" ? 1 : 2;
  if (light_quality > 16) light_quality = 16;
  // Written as a negated test so that NaN also becomes 1; gui_scale < 1 would let it through.
  if (!(gui_scale >= 1)) gui_scale = 1;
}

void Settings::BeforSave() {
  if (Game::coiner) coins = Game::coiner->Get();
}
