#include <gtest/gtest.h>

#include "EditorWorld.h"
#include "game_core/GrubwickTheGame.h"
#include "playerdata/RoundStarter.h"
#include "sys/Disk.h"
#include "sys/Executer.h"

namespace {
struct DeveloperEditor : DeveloperEditorWorld {
  std::string DevMap(const std::string& season, int ep) const {
    return Sys::disk->folder_dev + "resources/maps/" + season + "/" + std::to_string(ep) + ".xml";
  }
};
}  // namespace

TEST_F(DeveloperEditor, EditsTheBuiltInSeasonInTheDeveloperFolderAndRestartsOnUpdate) {
  EXPECT_TRUE(Ed().DEBUG);
  EXPECT_TRUE(run->Has("[Game.MapEditro > ME] Starting editor. DEBUGER"));
  EXPECT_EQ(Ed().season, "zomtober");
  EXPECT_EQ(Rec().d_ser, "zomtober.1");
  EXPECT_EQ(Rec().u_ser, "");
  for (const char* n : {"upload", "noicon", "update", "click_and_play"}) EXPECT_NE(EdButton(n), nullptr) << n;
  // The widest zoom: 60 tiles down the screen.
  Gui().Scale(0.1);
  EXPECT_DOUBLE_EQ(R().scale, EditorGUI::LimitZoom(0.1, Sys::screen->hight, true));
  EXPECT_GE(Ed().rec_map.height, 60);

  ClickEd("upload");  // saves only
  ASSERT_TRUE(FileSystem::Exists(DevMap("zomtober", 1)));
  EXPECT_FALSE(FileSystem::Exists(UserMap("zomtober", 1)));
  EXPECT_EQ(M().version, 1);

  // A restart reads the map file again: while saving fails, "update" keeps the editor and its edits.
  // A new editor may stand where the old one stood in memory: starts are counted in the log.
  const int starts = run->Count("Starting editor. DEBUGER");
  R().weather = "wthr_fog";
  FileSystem::fail_writes_for_tests = true;
  ClickEd("update");
  Steps(20);
  EXPECT_EQ(run->Count("Starting editor. DEBUGER"), starts);
  EXPECT_EQ(R().weather, "wthr_fog");
  FileSystem::fail_writes_for_tests = false;
  ClickEd("update");
  ASSERT_TRUE(WaitFor([&] { return Game::editor && run->Count("Starting editor. DEBUGER") > starts; }));
  EXPECT_TRUE(Ed().DEBUG);
  EXPECT_EQ(M().version, 2);  // saved before the restart, read again after it
  EXPECT_EQ(R().weather, "wthr_fog");
}

TEST_F(DeveloperEditor, ItsTestRoundIsOfTypeThirtyOneAndLeadsBackToTheDeveloperEditor) {
  // This developer folder holds no pictures, so no bit is solid and no map of it could start a round:
  // the map check passes every map here (a test of its own covers it).
  struct Keep {
    decltype(Executer::services.map_unplayable) was = Executer::services.map_unplayable;
    ~Keep() { Executer::services.map_unplayable = was; }
  } keep;
  Executer::services.map_unplayable = [](const std::string&) { return std::string(); };
  Ed().OpenRoom("yard");
  ClickEd("play");
  ASSERT_TRUE(WaitFor([] { return Game::g != nullptr; }));
  EXPECT_EQ(Game::g->roundStarter->round_type, 31);
  Steps(5);
  Key(27);
  DisplayObject* back = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (back = Find("editor")) != nullptr; }));
  ClickOn(back);
  ASSERT_TRUE(WaitFor([] { return Game::editor != nullptr; }));
  EXPECT_TRUE(Ed().DEBUG);
  EXPECT_EQ(R().name, "yard");
}
