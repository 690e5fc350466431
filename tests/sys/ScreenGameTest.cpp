/*
 * Checks how SetSizesFor turns a window size and a platform name into scales, field sizes and
 * offsets, and how the pad positions return to their defaults. The player's settings are shared
 * state here: SetSizesFor reads the stored GUI scale from them and writes the automatic one back
 * when the stored one cannot be used. The pad defaults are expected as fractions of the GUI size,
 * so the sizes have to be set before the pads are reset. Static registries carry over between
 * tests, so they are reset before and after use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Game.h"
#include "sys/PadPositionsReset.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"
#include "sys/fonts/RastTextField.h"

namespace {
struct Scales : ::testing::Test {
  ScreenGame* sg = nullptr;
  void SetUp() override {
    // The resets come before Make, because the screen made here has to start from fresh settings
    // and be the one registered in Game::screen.
    Sys::ResetForTests();
    ScreenGame::ResetForTests();
    RastTextField::ResetForTests();
    sg = Game::screen.Make();
  }
  void TearDown() override {
    Sys::ResetForTests();
    ScreenGame::ResetForTests();
    RastTextField::ResetForTests();
  }
  // Returns a reference, so a test can both plant a stored value and read what was written back.
  // The pointer is dereferenced unchecked, so f must be an existing field name.
  static double& Setting(const std::string& f) { return *ScreenGame::PlayerSetting(f); }
};
}  // namespace

TEST_F(Scales, WorkedTablesForDesktopPhoneAndOddHeights) {
  struct Row {
    int w, h;
    const char* platform;
    double game_scale;
    int game_w, game_h;
    double off_x, off_y, editor_scale;
    int ed_w, ed_h;
    double gui_scale, gui_w, gui_h, menu_scale, menu_w, menu_h;
  };
  // The first row worked through: 1080 / 160 gives game scale 6.75. The field is 1920 / 6.75 =
  // 284.4 plus 32, cut to 316, and centring it gives (1920 - 316 * 6.75) / 2 = -106.5, which
  // rounds to -106.
  const Row rows[] = {
      {1920, 1080, "pc", 6.75, 316, 192, -106, -108, 3, 640, 360, 5.25, 1920 / 5.25, 1080 / 5.25, 5.25, 1920 / 5.25,
       1080 / 5.25},
      {2340, 1080, "android", 6.75, 378, 192, -106, -108, 6.75, 347, 160, 7.5, 312, 144, 9, 260, 120},
      {1344, 756, "pc", 4.5, 330, 200, -70, -72, 3, 448, 252, 3.75, 358.4, 201.6, 3.75, 358.4, 201.6},
      // one pixel lower than 1080: every scale drops a quarter step, the field grows
      {1920, 1079, "pc", 6.5, 327, 198, -103, -104, 3, 640, 360, 5.25, 1920 / 5.25, 1079 / 5.25, 5.25, 1920 / 5.25,
       1079 / 5.25},
      {1280, 721, "ios", 4.5, 316, 192, -71, -71, 4.5, 284, 160, 5, 256, 144.2, 6, 1280 / 6.0, 721 / 6.0},
  };
  for (const Row& r : rows) {
    // Each pass writes its GUI scale back into the settings. Without this -1 the 5.25 of the first
    // row would count as a stored choice and the second row would not get its automatic 7.5.
    Setting("gui_scale") = -1;
    sg->SetSizesFor(r.w, r.h, r.platform);
    std::string at = std::to_string(r.w) + "x" + std::to_string(r.h) + " " + r.platform;
    EXPECT_DOUBLE_EQ(sg->game_scale, r.game_scale) << at;
    EXPECT_EQ(sg->game_width, r.game_w) << at;
    EXPECT_EQ(sg->game_hight, r.game_h) << at;
    EXPECT_DOUBLE_EQ(sg->game_off_x, r.off_x) << at;
    EXPECT_DOUBLE_EQ(sg->game_off_y, r.off_y) << at;
    EXPECT_DOUBLE_EQ(sg->editor_scale, r.editor_scale) << at;
    EXPECT_EQ(sg->editor_width, r.ed_w) << at;
    EXPECT_EQ(sg->editor_hight, r.ed_h) << at;
    EXPECT_DOUBLE_EQ(sg->gui_scale, r.gui_scale) << at;
    EXPECT_DOUBLE_EQ(sg->gui_width, r.gui_w) << at;
    EXPECT_DOUBLE_EQ(sg->gui_height, r.gui_h) << at;
    EXPECT_DOUBLE_EQ(sg->menu_scale, r.menu_scale) << at;
    EXPECT_DOUBLE_EQ(sg->menu_width, r.menu_w) << at;
    EXPECT_DOUBLE_EQ(sg->menu_hight, r.menu_h) << at;
    EXPECT_DOUBLE_EQ(Setting("gui_scale"), r.gui_scale) << "default written back, " << at;
  }
}

TEST_F(Scales, RoundingCutAndForcedMenuScale) {
  // Halves round upwards, also below zero, and Cut goes down to a quarter step: 6.74375, which is
  // 1079 / 160, becomes 6.5 and not 6.75.
  EXPECT_EQ(ScreenGame::Round(-106.5), -106);
  EXPECT_EQ(ScreenGame::Round(2.5), 3);
  EXPECT_EQ(ScreenGame::Cut(6.74375), 6.5);
  EXPECT_EQ(ScreenGame::Cut(7.0), 7.0);
  sg->SetSizesFor(1920, 1080, "pc", 1);
  EXPECT_EQ(sg->menu_width, 1920);
  // A forced menu scale is cut to quarter steps as well, so 2.3 gives 2.25.
  sg->SetSizesFor(1920, 1080, "pc", 2.3);
  EXPECT_EQ(sg->menu_scale, 2.25);
  sg->SetSizesFor(640, 2000, "macos");
  EXPECT_EQ(sg->editor_scale, 3);
}

TEST_F(Scales, StoredGuiScaleIsUsedUnlessOutOfRangeThenPadsReset) {
  Setting("gui_scale") = 2.3;
  Setting("e_pl_x") = 0.5;
  sg->SetSizesFor(1920, 1080, "pc");
  // A stored scale in range is taken as it is, without the cut to quarters.
  EXPECT_DOUBLE_EQ(sg->gui_scale, 2.3);
  EXPECT_DOUBLE_EQ(Setting("e_pl_x"), 0.5);  // untouched

  // 11 is out of range, so the automatic 5.25 replaces it and the pads go back to their defaults,
  // which overwrites the 0.5 set above.
  Setting("gui_scale") = 11;
  sg->SetSizesFor(1920, 1080, "pc");
  EXPECT_DOUBLE_EQ(sg->gui_scale, 5.25);
  EXPECT_DOUBLE_EQ(Setting("gui_scale"), 5.25);
  // 365.71... x 205.71... GUI units: W 347, H 187
  EXPECT_DOUBLE_EQ(Setting("e_pl_x"), 340.0 / 347);
  EXPECT_DOUBLE_EQ(Setting("e_pl_y"), 125.0 / 187);
}

TEST_F(Scales, ConstructorSwitchesPhraseLookUpOn) {
  EXPECT_EQ(Game::screen, sg);
  EXPECT_TRUE(RastTextField::USE_LANGO);
}

TEST(PadPositions, DefaultsOfAllSixAndSingleOperations) {
  Sys::ResetForTests();
  ScreenGame::ResetForTests();
  auto* sg = Game::screen.Make();
  *ScreenGame::PlayerSetting("gui_scale") = 5.25;
  sg->SetSizesFor(1920, 1080, "pc");
  const char* fields[] = {"wasd_pl_x", "wasd_pl_y", "e_pl_x",    "e_pl_y",    "r_pl_x",    "r_pl_y",
                          "q_pl_x",    "q_pl_y",    "jump_pl_x", "jump_pl_y", "fire_pl_x", "fire_pl_y"};
  // A value that is no default, so a field the reset misses shows up below.
  for (const char* f : fields) *ScreenGame::PlayerSetting(f) = 0.42;
  PadPositionsReset none;  // without the flag nothing changes
  EXPECT_DOUBLE_EQ(*ScreenGame::PlayerSetting("fire_pl_x"), 0.42);
  PadPositionsReset(true);
  double W = 347, H = 187, H30 = 173;
  double want[] = {0, 1, (W - 7) / W, (H - 62) / H, (W - 31) / W, (H - 7) / H, (W - 31) / W, (H - 38) / H,
                   1, (H30 - 31) / H30, 1, 1};
  for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(*ScreenGame::PlayerSetting(fields[i]), want[i]) << fields[i];
  *ScreenGame::PlayerSetting("q_pl_x") = -10;
  *ScreenGame::PlayerSetting("r_pl_x") = 3;
  // Resets one pad alone: r keeps its 3 even though that lies outside 0 to 1.
  PadPositionsReset().Q();
  EXPECT_DOUBLE_EQ(*ScreenGame::PlayerSetting("q_pl_x"), (W - 31) / W);
  EXPECT_DOUBLE_EQ(*ScreenGame::PlayerSetting("r_pl_x"), 3);
  Sys::ResetForTests();
  ScreenGame::ResetForTests();
}
