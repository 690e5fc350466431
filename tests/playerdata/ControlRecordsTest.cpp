/*
 * Feeds stored JSON into the settings, keyboard and gamepad records and checks what they hold once
 * ChekMe has repaired them. ReadJson has to come first, as ChekMe works on the values it loaded.
 * The platform name and the controller release hook are shared static state, which the tests set
 * before the repair that depends on them.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "playerdata/KCControls.h"
#include "playerdata/PadControls.h"
#include "playerdata/Settings.h"
#include "sys/Sys.h"
#include "parts/PartsServices.h"

using nlohmann::json;

TEST(SettingsRecord, DefaultsAndRepairs) {
  struct Case {
    const char* stored;
    const char* platform;
    int fps, light_quality;
    double gui_scale;
  };
  // Both 30 and 120 fps end as 60. Light quality 0 rises to 1 on macos but to 2 on android, and 32
  // drops to 16 on ios. A gui_scale of 0.5 or of the wrong type becomes 1, while 4.5 is kept.
  const Case cases[] = {
      {"{}", "pc", 60, 2, 1},
      {R"({"fps":30})", "pc", 60, 2, 1},
      {R"({"fps":120,"light_quality":8})", "pc", 60, 8, 1},
      {R"({"light_quality":0})", "macos", 60, 1, 1},
      {R"({"light_quality":0})", "android", 60, 2, 1},
      {R"({"light_quality":32,"gui_scale":4.5})", "ios", 60, 16, 4.5},
      {R"({"gui_scale":"x"})", "pc", 60, 2, 1},
      {R"({"gui_scale":0.5})", "pc", 60, 2, 1},
  };
  for (const Case& c : cases) {
    Sys::PLATFORM = c.platform;
    Settings s;
    s.ReadJson(json::parse(c.stored));
    s.ChekMe();
    EXPECT_EQ(s.fps, c.fps) << c.stored;
    EXPECT_EQ(s.light_quality, c.light_quality) << c.stored << " on " << c.platform;
    EXPECT_DOUBLE_EQ(s.gui_scale, c.gui_scale) << c.stored;
  }
  // Puts the shared platform back after the last row; the record below is then checked without any
  // JSON or repair.
  Sys::PLATFORM = "pc";
  Settings d;
  EXPECT_TRUE(d.use_networks);
  EXPECT_TRUE(d.cold_keyboard);
  EXPECT_EQ(d.sound, 100);
  EXPECT_EQ(d.music, 70);
  EXPECT_EQ(d.gui_skin, "default");
  EXPECT_DOUBLE_EQ(d.fire_pl_y, -10);
  EXPECT_EQ(d.web_address, "");
}

TEST(KeyRecord, ZeroKeysGetDefaultsAndPresetsMoveOnlyMovement) {
  KCControls k;
  // Only fire is 0, so only fire takes its default, 17; jump keeps its unusual 90.
  k.ReadJson(json::parse(R"({"up":38,"down":40,"left":37,"right":39,"jump":90,"fire":0,"q":81,"r":84,"e":69})"));
  k.ChekMe();
  EXPECT_EQ(k.fire, 17u);
  EXPECT_EQ(k.up, 38u);
  EXPECT_EQ(k.jump, 90u);
  k.WASD_c();
  EXPECT_EQ((std::vector<unsigned>{k.up, k.down, k.left, k.right}), (std::vector<unsigned>{87, 83, 65, 68}));
  k.PAD_c(true);
  EXPECT_EQ((std::vector<unsigned>{k.up, k.down, k.left, k.right}), (std::vector<unsigned>{104, 98, 100, 102}));
  k.ARR_c();
  EXPECT_EQ((std::vector<unsigned>{k.up, k.down, k.left, k.right}), (std::vector<unsigned>{38, 40, 37, 39}));
  // Checked after all three presets, so a change by any one of them would show.
  EXPECT_EQ((std::vector<unsigned>{k.jump, k.fire, k.q, k.r, k.e}), (std::vector<unsigned>{90, 17, 81, 84, 69}));
  k.Reset();
  EXPECT_EQ((std::vector<unsigned>{k.up, k.down, k.left, k.right, k.fire, k.r, k.jump, k.q, k.e}),
            (std::vector<unsigned>{87, 83, 65, 68, 17, 82, 32, 16, 13}));
}

TEST(PadRecord, AnyUnsetControlEmptiesTheWholeBindingAndReleasesPads) {
  int released = 0;
  PartsServices::services.release_controllers = [&] { ++released; };
  const char* full =
      R"({"pad_id":"03000000","up":"axis_1M","down":"axis_1P","left":"axis_0M","right":"axis_0P","jump":"button_0",)"
      R"("fire":"button_1","q":"button_2","r":"button_3","e":"button_4","back":"button_5"})";
  PadControls ok;
  ok.ReadJson(json::parse(full));
  ok.ChekMe();
  EXPECT_EQ(released, 0);
  EXPECT_EQ(ok.back, "button_5");
  json broken = json::parse(full);
  // One blank control is enough to make the binding incomplete.
  broken["back"] = "";
  PadControls p;
  p.ReadJson(broken);
  p.ChekMe();
  EXPECT_EQ(released, 1);
  // Comparing with a fresh record shows that the pad id and the valid buttons were dropped as
  // well.
  EXPECT_EQ(p.ToJson(), PadControls().ToJson());
}
