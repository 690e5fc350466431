/*
 * Checks what FirstRun resets and what it keeps, once for each of four platform names. Each pass
 * stores old records, loads a user from them, runs FirstRun and then compares both the live
 * objects and the saved profile.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../playerdata/RecordsWorld.h"
#include "sys/FirstRun.h"

using FirstRunWorld = RecordsWorld;

TEST_F(FirstRunWorld, FreshStartKeepsIdKeysAndServiceTime) {
  struct Case {
    const char* platform;
    bool touch;
  };
  for (const Case& c : {Case{"pc", false}, Case{"android", true}, Case{"ios", true}, Case{"macos", false}}) {
    Sys::PLATFORM = c.platform;
    // Version 900 is older than 913, so the 40 stored runs are read as 0 and the profile asks for
    // a first run.
    PutRecord("profile", R"({"myid":"mrv9","data_version":900,"appruns":40,"time_qv":77,"steam_id":"st",)"
                         R"("cnr_1":5000,"skills":"111","deathes":3,"maps":"zomtober:11111111111111111,"})");
    PutRecord("keyboard", R"({"up":38})");
    PutRecord("settings", R"({"gui_skin":"big","gui_scale":4,"sound":30})");
    Put(AppDir() + "maps/zomtober/1.xml", "<map/>");
    MakeUser();
    EXPECT_EQ(user->profile->appruns, 0);  // older format
    ASSERT_TRUE(user->profile->NeedsFirstRun());
    FirstRun();
    const SesnProfile& p = *user->profile;
    EXPECT_FALSE(p.NeedsFirstRun());
    EXPECT_EQ(p.appruns, 2);
    EXPECT_EQ(p.data_version, 913);
    EXPECT_EQ(p.myid, "mrv9");
    EXPECT_EQ(p.time_qv, 77);
    EXPECT_EQ(p.steam_id, "st");
    EXPECT_EQ(coiner->Get(), 500);
    EXPECT_EQ(skills->GetPlayerSkillsX(), std::string(15, '0'));
    EXPECT_EQ(user->settings.gui_skin, "default");
    EXPECT_DOUBLE_EQ(user->settings.gui_scale, -1);
    // Only touch input depends on the platform. The skin and scale return to their defaults, while
    // the sound and the key binding keep the stored values.
    EXPECT_EQ(user->settings.touch_input, c.touch) << c.platform;
    EXPECT_EQ(user->settings.sound, 30);
    EXPECT_EQ(user->keyboard.up, 38u);
    // Saved at once.
    nlohmann::json stored = ReadRecord("profile");
    EXPECT_EQ(stored["appruns"], 2);
    EXPECT_EQ(stored["deathes"], 0);
    // The 27 characters are the 9 of "zomtober:", 17 zeros and the comma.
    EXPECT_EQ(stored["maps"].get<std::string>().substr(0, 27), "zomtober:" + std::string(17, '0') + ",");
    // The coins are stored in three parts, and only their sum has to be 500.
    EXPECT_EQ(stored["cnr_1"].get<int>() + stored["cnr_2"].get<int>() + stored["cnr_3"].get<int>(), 500);
    EXPECT_TRUE(Logged("[FirstRun] First run!"));
    // Drops the user so that the next pass loads a new one from freshly written records.
    user.reset();
  }
}
