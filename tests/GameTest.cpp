#include <gtest/gtest.h>

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "amap/MapServices.h"
#include "amap/Materials.h"
#include "amap/scripts/ScriptServices.h"
#include "microgames/MicroGame.h"
#include "parts/weapons/Bullet.h"
#include "parts/PartsServices.h"
#include "parts/coins/Coiner.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Garderob.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/WeArePons.h"
#include "multiplayer/Multiplayer.h"
#include "sys/floppy/Floppy.h"
#include "sys/Disk.h"
#include "sys/Display.h"
#include "sys/HardInput.h"
#include "sys/SysSettingsSaver.h"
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

namespace {
std::string Names(const std::vector<const char*>& names) {
  std::string all;
  for (const char* n : names) all += std::string(all.empty() ? "" : ", ") + n;
  return all;
}
}  // namespace

// The composition root leaves no upward call of a lower layer without its owner.
TEST(GameServices, HeadlessStartUpInstallsEverySlot) {
  Game::UnwireServices();
  ASSERT_FALSE(SysServices::services.Unset().empty());
  ASSERT_FALSE(MapServices::services.Unset().empty());
  ASSERT_FALSE(PartsServices::services.Unset().empty());
  ASSERT_FALSE(GrubwickTheGame::services.Unset().empty());
  ASSERT_FALSE(ScriptServices::services.Unset().empty());
  ASSERT_FALSE(MicroGame::services.Unset().empty());
  SysRun run;
  run.Start();
  ASSERT_NE(Game::mp, nullptr);
  EXPECT_EQ(Names(SysServices::services.Unset()), "");
  EXPECT_EQ(Names(MapServices::services.Unset()), "");
  EXPECT_EQ(Names(ScriptServices::services.Unset()), "");
  EXPECT_EQ(Names(PartsServices::services.Unset()), "");
  EXPECT_EQ(Names(GrubwickTheGame::services.Unset()), "");
  EXPECT_EQ(Names(MicroGame::services.Unset()), "");
}

// The test builds (./test builds with NDEBUG) keep the project's own checks: an unset slot stops the test.
TEST(GameServices, AnEmptySlotStopsATestBuild) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Game::UnwireServices();
  EXPECT_DEATH(MapServices::services.Mult(), "service slot Mult was called before anything installed it");
  EXPECT_DEATH(ScriptServices::services.Blow(10, 0, 0), "service slot Blow was called");
  EXPECT_DEATH(SysServices::services.clean_game(false), "service slot clean_game was called");
  Game::WireServices();
}

// What a manager renumbers at start-up goes back to its value at load with the manager: bullet ids to -1
// (no prototype), skill ids to 0, the materials to 1 to 5.
TEST(GameRegistry, RenumberedValuesGoWithTheirManagers) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EQ(Bullet::BR_RIFFLE, Bullet::NO_ID);
  EXPECT_EQ(Bullet::RK_ARTGUN, Bullet::NO_ID);
  {
    SysRun run;
    run.Start();
    ASSERT_NE(Game::wp, nullptr);
    EXPECT_EQ(Bullet::RK_ARTGUN, 17);
    EXPECT_EQ(Skills::reborn, 14);
    EXPECT_EQ(Materials::STEEL, 0);
    EXPECT_EQ(Materials::STONE, 3);
    // A gun asking for a prototype by an id that is not set is a broken promise.
    EXPECT_DEATH(Game::wp->Prototype(Bullet::NO_ID), "bullet prototype the catalogue has not numbered");
  }
  EXPECT_EQ(Bullet::BR_RIFFLE, Bullet::NO_ID);
  EXPECT_EQ(Bullet::RK_ARTGUN, Bullet::NO_ID);
  EXPECT_EQ(Skills::reborn, 0);
  EXPECT_EQ(Skills::TOTAL_SKILLS, 0);
  EXPECT_EQ(Materials::STEEL, 1);
  EXPECT_EQ(Materials::WOOD, 2);
  EXPECT_EQ(Materials::MEAT, 3);
  EXPECT_EQ(Materials::DIRT, 4);
  EXPECT_EQ(Materials::STONE, 5);
}

// The full clean frees every manager, last built first, and the system parts go with the test reset.
TEST(GameRegistry, FullCleanFreesEveryManagerAndTheResetEverySystemPart) {
  SysRun run;
  run.Start();
  ASSERT_TRUE(Game::coiner.Owns());
  ASSERT_TRUE(Game::user.Owns());
  Game::Clean(true);
  EXPECT_EQ(Game::coiner, nullptr);
  EXPECT_EQ(Game::wp, nullptr);
  EXPECT_EQ(Game::garderob, nullptr);
  EXPECT_EQ(Game::skill, nullptr);
  EXPECT_EQ(Game::uman, nullptr);
  EXPECT_EQ(Game::user, nullptr);
  EXPECT_EQ(Game::screen, nullptr);
  EXPECT_EQ(Game::disk, nullptr);
  EXPECT_EQ(Game::sound, nullptr);
  EXPECT_EQ(Game::mp, nullptr);
  ASSERT_NE(Sys::disk, nullptr);
  ASSERT_NE(Sys::hardInput, nullptr);
  Sys::ResetForTests();
  EXPECT_EQ(Sys::settings, nullptr);
  EXPECT_EQ(Sys::connector, nullptr);
  EXPECT_EQ(Sys::screen, nullptr);
  EXPECT_EQ(Sys::hardInput, nullptr);
  EXPECT_EQ(Sys::disk, nullptr);
  EXPECT_EQ(Sys::codedecode, nullptr);
}
