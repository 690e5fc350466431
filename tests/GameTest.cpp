#include <gtest/gtest.h>

#include "Game.h"
#include "hard_inputs/FakeMouse.h"
#include "playerdata/User.h"
#include "snd/SounDuck.h"
#include "sys/Executer.h"
#include "sys/ScreenGame.h"
#include "sys/SysRun.h"
#include "sys/SysServices.h"

// After the real start-up chain the system layer reads the player's records, not stand-ins.
TEST(GameServices, SystemLayerReadsThePlayersRecords) {
  SysRun run;
  run.Start();
  ASSERT_NE(Game::user, nullptr);
  User& u = *Game::user;

  EXPECT_EQ(ScreenGame::PlayerSetting("gui_scale"), &u.settings.gui_scale);
  EXPECT_EQ(ScreenGame::PlayerSetting("fire_pl_y"), &u.settings.fire_pl_y);

  u.settings.sound = 40;
  u.settings.music = 25;
  Game::sound->SetMults();
  EXPECT_DOUBLE_EQ(Game::sound->sound_mult, 0.4);
  EXPECT_DOUBLE_EQ(Game::sound->music_mult, 0.25);

  u.pad.pad_id = "0300abcd";
  EXPECT_EQ(Sys::connector->PadId(), "0300abcd");

  u.settings.fake_mouse = false;
  EXPECT_FALSE(SysServices::services.fake_mouse());
  u.settings.fake_mouse = true;
  EXPECT_TRUE(SysServices::services.fake_mouse());

  // A season that is not in the player's list leads back to the main menu.
  ASSERT_TRUE(Executer::services.find_season);
  EXPECT_EQ(Executer::services.find_season("no such season"), nullptr);
  ASSERT_TRUE(Executer::services.generate_map);
}
