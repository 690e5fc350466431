#include <gtest/gtest.h>

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "amap/MapServices.h"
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
  SysRun run;
  run.Start();
  ASSERT_NE(Game::mp, nullptr);
  EXPECT_EQ(Names(SysServices::services.Unset()), "");
  EXPECT_EQ(Names(MapServices::services.Unset()), "");
  EXPECT_EQ(Names(PartsServices::services.Unset()), "");
  EXPECT_EQ(Names(GrubwickTheGame::services.Unset()), "");
}

TEST(GameServices, AnEmptySlotFailsLoudly) {
  Game::UnwireServices();
#ifdef NDEBUG
  std::vector<std::string> log;
  Sys::log_sink = [&](const std::string& l) { log.push_back(l); };
  EXPECT_EQ(MapServices::services.Mult(), 0.0);  // an empty answer, never a made-up one
  MapServices::services.Mult();
  Sys::log_sink = nullptr;
  ASSERT_EQ(log.size(), 1u);  // told once
  EXPECT_NE(log[0].find("Mult"), std::string::npos);
  EXPECT_NE(log[0].find("Game::WireServices"), std::string::npos);
#else
  EXPECT_DEATH(MapServices::services.Mult(), "service slot Mult was called before anything installed it");
#endif
  Game::WireServices();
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
