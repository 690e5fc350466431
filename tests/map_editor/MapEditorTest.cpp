/*
 * Plays through the editor's life from first start to test round by sending keys and clicks to a
 * running game, then looks at four places for the result: the editor's map in memory, the map file
 * in the user's folder, the status bar's text and the log. Which of Game::editor, Game::g and
 * Game::mainMenu is set tells the screen that is alive, so the tests wait on those pointers after
 * a click that changes screens. Saving is the thread through the cases: when it may write, when it
 * must refuse, and what play and exit do with edits. The parsing of the remembered map value is
 * checked alone, from a table.
 */
#include <gtest/gtest.h>

#include "EditorWorld.h"
#include "game_core/GrubwickTheGame.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/Season.h"
#include "playerdata/SeasonReader.h"
#include "sys/Display.h"
#include "sys/HardInput.h"
#include "sys/Lan.h"
#include "sys/SwfStage.h"

namespace {
using Editor = EditorWorld;

// The list can hold null entries, so each one is tested before its name is read.
bool InSeasonList(const std::string& name) {
  for (const auto& s : Game::user->seasons.AllSeasons())
    if (s && s->name == name) return true;
  return false;
}
}  // namespace

// Opening an episode that has no file must leave the disk and the season list alone; the first
// save creates both the file and the list entry.
TEST_F(Editor, FirstStartShowsAnEmptyMainOfSeasonOneAndCtrlSSavesIt) {
  EXPECT_TRUE(run->Has("[Game.MapEditro > ME] Starting editor."));
  EXPECT_TRUE(run->Has("[ME] Opening map S.E.R: season_1 1"));
  EXPECT_EQ(Ed().season, "season_1");
  EXPECT_EQ(Ed().episode, 1);
  EXPECT_EQ(R().name, "main");
  EXPECT_EQ(M().rooms.size(), 1u);
  EXPECT_EQ(Rec().u_ser, "season_1.1");
  EXPECT_EQ(Rec().section, "bits");
  EXPECT_EQ(Rec().cursor, "add");
  EXPECT_EQ(Sys::hardInput->Current()->Name(), "Editor controller");
  EXPECT_EQ(Game::mainMenu, nullptr);
  EXPECT_FALSE(FileSystem::Exists(UserMap("season_1", 1)));
  EXPECT_FALSE(InSeasonList("season_1"));

  Key(83, false, true);  // Ctrl+S
  ASSERT_TRUE(FileSystem::Exists(UserMap("season_1", 1)));
  EXPECT_EQ(M().version, 1);
  EXPECT_GT(M().saved_at, 0);
  EXPECT_TRUE(InSeasonList("season_1"));
  // The file is read into a second Map, so these checks see what reached the disk and not what the
  // editor still holds in memory.
  Map back;
  ASSERT_TRUE(back.ReadMap(*FileSystem::ReadBytes(UserMap("season_1", 1))));
  EXPECT_EQ(back.version, 1);
  EXPECT_EQ(back.last_room, "main");
  // The text is searched and not compared whole, because the time of saving that follows differs
  // from run to run.
  EXPECT_NE(Bar().info->GetText().find("season_1: 1 main xy 0 0 v.1 saved: "), std::string::npos);
}

// A value has to be a plain folder name, one dot and a whole number. A number out of range is held
// to the range and keeps its season, so season_4.40 gives season_4 and 16. A value of the wrong
// form loses both halves, so season_4.x gives season_1 and 1, not season_4 and 1. The developer
// flag changes only which default is used.
TEST(RememberedMap, ValuesThatCannotNameAPlainEpisodeGiveTheDefaultMap) {
  struct Case {
    const char* value;
    bool developer;
    const char* season;
    int episode;
  } cases[] = {
      {"", false, "season_1", 1},
      {"", true, "zomtober", 1},
      {"season_4", false, "season_1", 1},            // no dot
      {"season_4.2.1", false, "season_1", 1},        // two dots
      {"season_4.3", false, "season_4", 3},
      {"tech_2.16", true, "tech_2", 16},
      {"season_4.0", false, "season_4", 1},          // held to 1 to 16
      {"season_4.40", false, "season_4", 16},
      {"season_4.-3", false, "season_4", 1},
      {"season_4.x", false, "season_1", 1},          // no whole number
      {"season_4.", false, "season_1", 1},
      {"..\\evil.2", false, "season_1", 1},          // not a plain folder name
      {"../../evil.2", false, "season_1", 1},
      {"a/b.2", true, "zomtober", 1},
      {".2", false, "season_1", 1},
  };
  for (const Case& c : cases) {
    std::string season;
    // Neither start value is an expected result in the table, so a case passes only when ReadSER
    // writes both outputs.
    int episode = 0;
    MapEditor::ReadSER(c.value, c.developer, &season, &episode);
    EXPECT_EQ(season, c.season) << c.value;
    EXPECT_EQ(episode, c.episode) << c.value;
  }
}

TEST_F(Editor, ARememberedValueOutsideTheMapsFolderOpensAndSavesTheDefault) {
  // Put into the record by hand and followed by OpenMap, this takes the way a value remembered
  // from an earlier session takes.
  Rec().u_ser = "../../profile.3";
  Ed().OpenMap();
  EXPECT_EQ(Ed().season, "season_1");
  EXPECT_EQ(Ed().episode, 1);
  Key(83, false, true);
  EXPECT_TRUE(FileSystem::Exists(UserMap("season_1", 1)));
  // These are two places where the file could land if the value were used as a path; the save has
  // to go to the default episode alone.
  EXPECT_FALSE(FileSystem::Exists(run->User() + "profile/3.xml"));
  EXPECT_FALSE(FileSystem::Exists(run->User() + "3.xml"));
  EXPECT_EQ(Rec().u_ser, "season_1.1");
}

TEST_F(Editor, RoomsOpenByNameOrUnderTheFirstFreeNumberAndKeepTheirView) {
  Ed().OpenRoom("");
  EXPECT_EQ(R().name, "room_0");
  EXPECT_EQ(M().last_room, "room_0");
  Ed().OpenRoom("");
  EXPECT_EQ(R().name, "room_1");
  // Going back to main first shows that the new number comes from the names in use: room_0 and
  // room_1 are taken, so the next is room_2, whichever room is open.
  Ed().OpenRoom("main");
  Ed().OpenRoom("");
  EXPECT_EQ(R().name, "room_2");
  // A room kept at a zoom below 0.5 opens at 1, which the screen's limits then raise.
  Ed().OpenRoom("cellar");
  R().scale = 0.25;
  R().x = 7;
  R().y = -3;
  // The zoom rule acts when a room is opened, so cellar has to be left and entered again before
  // its scale of 0.25 is replaced.
  Ed().OpenRoom("main");
  Ed().OpenRoom("cellar");
  EXPECT_EQ(R().scale, EditorGUI::LimitZoom(1, Sys::screen->hight, false));
  EXPECT_EQ(R().x, 7);
  EXPECT_EQ(R().y, -3);
  // Saved and opened again: the last room and its view come back.
  Key(83, false, true);
  Ed().OpenMap();
  EXPECT_EQ(R().name, "cellar");
  EXPECT_EQ(R().x, 7);
  // The five are main, room_0, room_1, room_2 and cellar; rooms nobody edited are written to the
  // file as well.
  EXPECT_EQ(M().rooms.size(), 5u);
}

TEST_F(Editor, EverySaveRaisesTheVersionAndAFailedSaveIsNotShownAsSaved) {
  for (int i = 0; i < 3; ++i) Key(83, false, true);
  EXPECT_EQ(M().version, 3);
  const int saved_at = M().saved_at;
  // A copy of the bytes on disk, to prove later that neither the failed save nor play touched the
  // file.
  const std::string before = *FileSystem::ReadBytes(UserMap("season_1", 1));

  // The switch is static and so shared by all file writes in the process; it stays on until it is
  // cleared further down.
  FileSystem::fail_writes_for_tests = true;
  R().light = 0x102030;  // an edit
  Key(83, false, true);
  // A version number is used up only by a save that was written, which is why the good save at the
  // end gets 4 and not 5.
  EXPECT_EQ(M().version, 3);
  EXPECT_EQ(M().saved_at, saved_at);
  EXPECT_NE(Bar().info->GetText().find("v.3"), std::string::npos);
  EXPECT_NE(Bar().info->GetText().find(Lan::Go("ed_save_fail")), std::string::npos);
  EXPECT_TRUE(run->Has("[ME] Saving season_1 1 failed: the map was not written"));
  // "play" starts no round from a map that was not written.
  ClickEd("play");
  // Twenty steps give a round time to start, so a null Game::g afterwards means refused and not
  // merely late.
  Steps(20);
  EXPECT_EQ(Game::g, nullptr);
  EXPECT_NE(Game::editor, nullptr);
  EXPECT_EQ(*FileSystem::ReadBytes(UserMap("season_1", 1)), before);

  FileSystem::fail_writes_for_tests = false;
  Key(83, false, true);
  EXPECT_EQ(M().version, 4);
  EXPECT_EQ(Bar().info->GetText().find(Lan::Go("ed_save_fail")), std::string::npos);
}

TEST_F(Editor, AnEpisodeFileThatCannotBeReadIsNeverWrittenOver) {
  // The text breaks off inside a closing tag, so the file exists but does not parse. That differs
  // from a missing file, which the first save may create.
  const std::string damaged = "<map><room><settings><name>main</name></settin";
  ASSERT_TRUE(FileSystem::WriteAtomic(UserMap("season_1", 1), damaged));
  Ed().OpenMap();
  EXPECT_EQ(M().rooms.size(), 1u);
  EXPECT_TRUE(run->Has("[ME] The map file of season_1 1 could not be read: it stays as it is and no save goes over it"));
  EXPECT_NE(Bar().info->GetText().find(Lan::Go("ed_map_bad")), std::string::npos);
  R().weather = "wthr_rain";  // the map maker goes on editing
  Key(83, false, true);
  ClickEd("play");
  Steps(20);
  EXPECT_EQ(Game::g, nullptr);
  // The version is still 0 because both Ctrl+S and play were refused, and neither counted as a
  // save.
  EXPECT_EQ(M().version, 0);
  EXPECT_EQ(*FileSystem::ReadBytes(UserMap("season_1", 1)), damaged);
  // Switching the episode saves first (refused), then opens the other one, which saves as usual.
  Ed().Events("save");
  Ed().episode = 2;
  // OpenMap goes by the record's remembered value, so MakeSER has to run between the change of
  // episode and the opening.
  Ed().MakeSER();
  Ed().OpenMap();
  Key(83, false, true);
  // The refusal belongs to the damaged episode only: once another one is open, saving works again.
  EXPECT_TRUE(FileSystem::Exists(UserMap("season_1", 2)));
  EXPECT_EQ(*FileSystem::ReadBytes(UserMap("season_1", 1)), damaged);
}

TEST_F(Editor, ExitWithoutEditsLeavesAtOnceWithoutSaving) {
  Key(83, false, true);
  Key(68);  // panning is no edit
  ClickEd("exit");
  ASSERT_TRUE(WaitFor([] { return Game::mainMenu != nullptr; }));
  EXPECT_EQ(Game::editor, nullptr);
  EXPECT_EQ(Menu().now, 2);
  Map back;
  back.ReadMap(*FileSystem::ReadBytes(UserMap("season_1", 1)));
  // Version 1 is that of the Ctrl+S above; a save on the way out would have made it 2.
  EXPECT_EQ(back.version, 1);
  EXPECT_EQ(back.room->x, 0);  // the pan was not saved on the way out
}

TEST_F(Editor, ExitWithUnsavedEditsAsksAndStayKeepsThem) {
  R().weather = "wthr_snow";
  ClickEd("exit");
  Steps(5);
  EXPECT_NE(Game::editor, nullptr);
  SwfStage& swf = Swf();
  // The question is a single child of the overlay, so the count tells whether it is up: 1 while
  // asking, 0 after either answer.
  ASSERT_EQ(swf.overlay->NumChildren(), 1);
  DisplayObject* stay = Find(swf.overlay.get(), "ed_stay");
  DisplayObject* leave = Find(swf.overlay.get(), "ed_leave");
  ASSERT_TRUE(stay && leave);
  ClickOn(stay);
  Steps(5);
  EXPECT_EQ(swf.overlay->NumChildren(), 0);
  ASSERT_NE(Game::editor, nullptr);
  EXPECT_EQ(R().weather, "wthr_snow");
  EXPECT_FALSE(FileSystem::Exists(UserMap("season_1", 1)));

  ClickEd("exit");
  Steps(2);
  // The button is looked up again because the first pop-up left the overlay when stay was clicked,
  // so the pointers found in it are not used a second time.
  ClickOn(Find(swf.overlay.get(), "ed_leave"));
  ASSERT_TRUE(WaitFor([] { return Game::mainMenu != nullptr; }));
  EXPECT_EQ(Game::editor, nullptr);
  EXPECT_EQ(swf.overlay->NumChildren(), 0);
  EXPECT_FALSE(FileSystem::Exists(UserMap("season_1", 1)));  // left without saving, as asked
}

TEST_F(Editor, PlayTestsTheMapAndTheRoundLeadsBackToTheSameEpisodeAndRoom) {
  // Season and episode are set directly on the editor with nothing saved yet, so the file of
  // season_2 5 can only come from the save that play makes.
  Ed().season = "season_2";
  Ed().episode = 5;
  Ed().OpenRoom("cellar");
  Ground();
  // One press pans the view to x 2. Play saves the room's view with the map, so the same 2 is
  // expected after the round.
  Key(68);
  ClickEd("play");
  ASSERT_TRUE(WaitFor([] { return Game::g != nullptr; }));
  EXPECT_EQ(Game::editor, nullptr);
  EXPECT_EQ(Game::g->roundStarter->round_type, 30);
  EXPECT_TRUE(Game::g->roundStarter->back_to_editor);
  EXPECT_TRUE(FileSystem::Exists(UserMap("season_2", 5)));
  Steps(5);
  Key(27);  // the round's pause pop-up
  DisplayObject* back = nullptr;
  // The pop-up may need some steps to appear, so the search is repeated inside the wait and the
  // last result is kept in back for the click.
  ASSERT_TRUE(WaitFor([&] { return (back = Find("editor")) != nullptr; }));
  ClickOn(back);
  ASSERT_TRUE(WaitFor([] { return Game::editor != nullptr; }));
  EXPECT_EQ(Game::g, nullptr);
  EXPECT_EQ(Ed().season, "season_2");
  EXPECT_EQ(Ed().episode, 5);
  EXPECT_EQ(R().name, "cellar");
  EXPECT_EQ(R().x, 2);
  EXPECT_FALSE(Ed().DEBUG);
}
