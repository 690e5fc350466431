/*
 * Drives the season and episode panel by clicks and judges it by the names in its season list, the
 * pixel colours of its episode buttons and the folders and maps on disk. The helpers look the
 * panel up at every call, because opening an episode or showing the section again can replace it.
 * Choosing an episode first saves the edits of the open one, and a question comes up when that
 * save fails. The developer fixture at the end reuses the same helpers on the seasons of the
 * developer folder.
 */
#include <gtest/gtest.h>

#include "../../EditorWorld.h"
#include "map_editor/gui/assets/ChoiseEpisode.h"
#include "map_editor/gui/assets/FullScreenPopUp.h"
#include "map_editor/gui/sections/SeasonAndEpisodeChoise.h"
#include "playerdata/Season.h"
#include "playerdata/SeasonReader.h"
#include "sys/Disk.h"
#include "sys/Executer.h"
#include "sys/Lan.h"
#include "sys/SwfStage.h"

namespace {
struct OpenMapPanel : EditorWorld {
  SeasonAndEpisodeChoise* Panel() {
    // With nothing in the keeper there is no child 0 to ask for, hence the count first; a panel of
    // another section also gives null through the cast.
    return Bar().keeper->NumChildren() ? dynamic_cast<SeasonAndEpisodeChoise*>(Bar().keeper->GetChildAt(0).get())
                                       : nullptr;
  }
  std::string SeasonFolder(const std::string& s) const { return run->User() + "maps/" + s; }
  // The names the open season list shows, top to bottom and column by column.
  std::vector<std::string> Listed() {
    std::vector<std::string> out;
    // A closed list and a missing panel both come back empty, so a test that needs the list open
    // must compare the names or the size.
    if (!Panel() || !Panel()->list) return out;
    for (const DisplayObjectPtr& c : Panel()->list->Children())
      if (dynamic_cast<ButtonEdF*>(c.get())) out.push_back(c->name);
    return out;
  }
  uint32_t Drawn(DisplayObject* o, double lx, double ly) {
    // The pointer is parked at the bottom left and a frame drawn first, so that the pixel is not
    // that of a button with the pointer still on it. The mask drops the alpha byte: 0xFF404040
    // reads as 0x404040.
    run->h.PointerMove(2, Sys::screen->hight - 40);
    Steps();
    Point2 p = o->LocalToGlobal({lx, ly});
    return run->h.ReadPixel(int(p.x), int(p.y)) & 0xFFFFFF;
  }
  // The button that opens the list bears the name of the season shown, so it is looked up by the
  // current name and works after a switch too.
  void OpenList() { ClickOn(Find(Panel(), Panel()->season->name)); }
};
}  // namespace

TEST_F(OpenMapPanel, ShowingThePanelMakesNoFolder) {
  ASSERT_FALSE(FileSystem::Exists(SeasonFolder("season_1")));
  ClickEd("open");
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Panel()->season->name, "season_1");
  EXPECT_FALSE(FileSystem::Exists(SeasonFolder("season_1")));
  EXPECT_FALSE(FileSystem::Exists(run->User() + "maps"));
  EXPECT_EQ(Drawn(EdButton("e@1"), 1.5, 8), ChoiseEpisode::OPEN);
  EXPECT_EQ(Drawn(EdButton("e@2"), 1.5, 8), ChoiseEpisode::NO_MAP);
  // Opening the list makes none either.
  OpenList();
  EXPECT_EQ(Listed(), std::vector<std::string>{"ed_crt"});
  EXPECT_FALSE(FileSystem::Exists(SeasonFolder("season_1")));
}

TEST_F(OpenMapPanel, CreatingASeasonAndChoosingAnEpisodeSavesTheOpenOneFirst) {
  ClickEd("open");
  OpenList();
  ClickOn(Find(Panel(), "ed_crt"));  // the first free number
  EXPECT_TRUE(FileSystem::IsDir(SeasonFolder("season_1")));
  EXPECT_EQ(Panel()->season->name, "season_1");
  EXPECT_FALSE(FileSystem::Exists(UserMap("season_1", 1)));  // no map until one is saved
  OpenList();
  EXPECT_EQ(Listed(), (std::vector<std::string>{"season_1", "ed_crt"}));
  // Searched in the list itself, where the seasons and the create button stand.
  ClickOn(Find(Panel()->list.get(), "ed_crt"));
  EXPECT_EQ(Panel()->season->name, "season_2");
  EXPECT_TRUE(FileSystem::IsDir(SeasonFolder("season_2")));
  EXPECT_EQ(Drawn(EdButton("e@1"), 1.5, 8), ChoiseEpisode::NO_MAP);  // episode 1 of season_1 is the open one
  // An edit of season_1's episode 1, then season_2's episode 3: the edit is saved first.
  R().weather = "wthr_rain";
  ClickEd("e@3");
  ASSERT_TRUE(FileSystem::Exists(UserMap("season_1", 1)));
  Map back;
  // Read back from disk, since the editor's own map would show the edit even if nothing had been
  // written.
  ASSERT_TRUE(back.ReadMap(*FileSystem::ReadBytes(UserMap("season_1", 1))));
  EXPECT_EQ(back.rooms.at("main")->weather, "wthr_rain");
  EXPECT_EQ(Ed().season, "season_2");
  EXPECT_EQ(Ed().episode, 3);
  EXPECT_EQ(Rec().u_ser, "season_2.3");
  EXPECT_TRUE(run->Has("[ME] Opening map S.E.R: season_2 3"));
  EXPECT_EQ(R().weather, "");  // a new episode: an empty room
  // The panel stands again on the newly opened season with its episode green.
  EXPECT_EQ(Rec().section, "open");
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Panel()->season->name, "season_2");
  EXPECT_EQ(Drawn(EdButton("e@3"), 1.5, 8), ChoiseEpisode::OPEN);
  // Back to season_1: episode 1 has its map now.
  OpenList();
  ClickOn(Find(Panel()->list.get(), "season_1"));
  EXPECT_EQ(Drawn(EdButton("e@1"), 1.5, 8), ButtonEdF::UP);
  ClickEd("e@1");
  EXPECT_EQ(R().weather, "wthr_rain");
}

TEST_F(OpenMapPanel, ThePlayerSeesAtMostSixteenOfHisSeasons) {
  for (int n = 1; n <= 15; ++n) FileSystem::MakeDirs(SeasonFolder("season_" + std::to_string(n)));
  FileSystem::MakeDirs(SeasonFolder("season_1"));
  Game::user->seasons.ShakeUserSeasons();
  ClickEd("open");
  OpenList();
  // Fifteen seasons and the create button make exactly 16 entries.
  std::vector<std::string> listed = Listed();
  ASSERT_EQ(listed.size(), 16u);
  EXPECT_EQ(listed.back(), "ed_crt");
  for (const std::string& n : listed) EXPECT_NE(n, "zomtober");  // no built-in season
  // The buttons stand in columns that fit under the list's top.
  for (const DisplayObjectPtr& c : Panel()->list->Children())
    if (dynamic_cast<ButtonEdF*>(c.get())) {
      // The lower edge of a button 16 high must not pass the height left from pop_y down.
      EXPECT_LE(c->y + 16, Game::screen->editor_hight - Panel()->pop_y);
    }
  // Seventeen folders now: 16 seasons fill the list, one is left out and the create button has no
  // place any more.
  FileSystem::MakeDirs(SeasonFolder("season_16"));
  FileSystem::MakeDirs(SeasonFolder("season_17"));
  Game::user->seasons.ShakeUserSeasons();
  Bar().SetSection("open");
  OpenList();
  listed = Listed();
  EXPECT_EQ(listed.size(), 16u);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "ed_crt"), 0);
}

TEST_F(OpenMapPanel, AnEpisodeIsNotOpenedOverEditsThatCouldNotBeSaved) {
  R().weather = "wthr_fog";
  ClickEd("open");
  // Writes fail only during the click, so the save before opening cannot succeed. The flag is
  // global and has to be reset at once, or later saves would fail as well.
  FileSystem::fail_writes_for_tests = true;
  ClickEd("e@2");
  FileSystem::fail_writes_for_tests = false;
  auto ask = FullScreenPopUp::Top();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(Ed().episode, 1);
  ClickOn(Find(ask.get(), "no"));
  EXPECT_EQ(FullScreenPopUp::Top(), nullptr);
  EXPECT_EQ(Ed().episode, 1);
  EXPECT_EQ(R().weather, "wthr_fog");
  FileSystem::fail_writes_for_tests = true;
  ClickEd("e@2");
  FileSystem::fail_writes_for_tests = false;
  // This time the answer gives the edits up: episode 2 opens with an empty weather instead of
  // "wthr_fog".
  ClickOn(Find(FullScreenPopUp::Top().get(), "yes"));
  EXPECT_EQ(Ed().episode, 2);
  EXPECT_EQ(R().weather, "");
  // With nothing to lose there is no question.
  ClickEd("e@4");
  EXPECT_EQ(FullScreenPopUp::Top(), nullptr);
  EXPECT_EQ(Ed().episode, 4);
  EXPECT_FALSE(Lan::BigGo("ed_open_wrn").empty());
}

namespace {
struct DeveloperOpenMap : OpenMapPanel {
  void Configure(HeadlessOptions& o) override { DeveloperMode(o); }
  void SetUp() override {
    // Calls the SetUp of MenuWorld directly, passing over any in the classes between, and then
    // opens the developer editor itself.
    MenuWorld::SetUp();
    OpenDeveloperEditor();
  }
};
}  // namespace

TEST_F(DeveloperOpenMap, TheDeveloperEditorListsTheBuiltInSeasonsAndAlwaysCreate) {
  // The built-in seasons are the developer folder's.
  FileSystem::MakeDirs(Sys::disk->folder_dev + "resources/maps/zomtober");
  // A player's season as the counterexample: it exists on disk and still must not be listed here.
  FileSystem::MakeDirs(SeasonFolder("season_1"));
  Game::user->seasons.ReadAllSeasons();
  ClickEd("open");
  EXPECT_EQ(Panel()->season->name, "zomtober");
  OpenList();
  const std::vector<std::string> listed = Listed();
  EXPECT_NE(std::find(listed.begin(), listed.end(), "zomtober"), listed.end());
  EXPECT_EQ(std::find(listed.begin(), listed.end(), "season_1"), listed.end());
  EXPECT_EQ(listed.back(), "ed_crt");
  ClickOn(Find(Panel()->list.get(), "ed_crt"));
  // Created here, a season is called "tech_1" and lies under the developer folder, where the
  // player's editor makes "season_1" under the user's maps.
  EXPECT_EQ(Panel()->season->name, "tech_1");
  EXPECT_TRUE(FileSystem::IsDir(Sys::disk->folder_dev + "resources/maps/tech_1"));
}
