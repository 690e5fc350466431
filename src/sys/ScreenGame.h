#pragma once
#include <functional>
#include <string>

// The pixel-perfect scales of the game, the editor, the in-game GUI and the menus, and the logical sizes
// they lay out in, all from the stage size. Every scale is cut to a multiple of 0.25.
class ScreenGame {
 public:
  static constexpr int SAFE_BORDER = 32;

  double game_scale = 1;
  int game_width = 0;
  int game_hight = 0;
  double game_off_x = 0;
  double game_off_y = 0;
  double editor_scale = 1;
  int editor_width = 0;
  int editor_hight = 0;
  double gui_scale = 1;
  double gui_width = 0;
  double gui_height = 0;
  double menu_scale = 1;
  double menu_width = 0;
  double menu_hight = 0;

  // Enters itself as Game.screen, computes the sizes and switches on the phrase look-up of raster text.
  ScreenGame();
  virtual ~ScreenGame();

  void SetSizes(double force_menu_scale = 0);
  // The same for a given stage size and platform ("pc", "macos", "android", "ios").
  void SetSizesFor(int stage_width, int stage_height, const std::string& platform, double force_menu_scale = 0);
  void Clean() {}

  static double Cut(double x);    // down to a multiple of 0.25
  static double Round(double x);  // floor(x + 0.5)

  // The player's numeric settings that the scales and the touch-pad defaults read and write, by field
  // name ("gui_scale", "wasd_pl_x", ...), through SysServices::player_setting; while there is no settings
  // record, a table of the record's defaults stands in.
  static double* PlayerSetting(const std::string& field);
  static void ResetForTests();

 private:
  static constexpr double DESKTOP_DIVISOR = 200;
  static constexpr double PHONE_EDITOR_DIVISOR = 160;
};
