#pragma once
#include <string>

#include "playerdata/PlayerRecord.h"

// The player's settings (record "settings").
class Settings : public PlayerRecord {
 public:
  int coins = 0;
  bool use_networks = true;
  bool cold_keyboard = true;
  bool touch_input = false;
  bool nowasd = false;
  double gui_scale = -1;
  std::string gui_skin = "default";
  int light_quality = -1;
  bool particles = true;
  bool light_fx = true;
  int fps = 60;
  std::string generator;
  int sound = 100;
  int music = 70;
  bool fake_mouse = true;
  bool auto_fire = false;
  bool bonus_weapon = true;
  double wasd_pl_x = -10, wasd_pl_y = -10;
  double q_pl_x = -10, q_pl_y = -10;
  double e_pl_x = -10, e_pl_y = -10;
  double r_pl_x = -10, r_pl_y = -10;
  double jump_pl_x = -10, jump_pl_y = -10;
  double fire_pl_x = -10, fire_pl_y = -10;
  // Base address (scheme and host) of the maker's web service; empty sends no request at all. A plain
  // http address sends the player id (and the profile) in the clear; only https is encrypted.
  std::string web_address;

  void Describe(RecordFields& t) override;
  // A real-number field by its name (gui_scale and the touch-control positions); nullptr for any other.
  double* NumberField(const std::string& name);
  void ChekMe() override;
  void BeforSave() override;
};
