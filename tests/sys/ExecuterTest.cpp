/*
 * Runs screen switches end to end: an Executer call puts a fading sheet on the loader, and once
 * the sheet is opaque the build cleans the old screen and makes a menu, an editor or a round. The
 * fixture starts the application headless, replaces some of the Executer services with stubs that
 * record their calls, and lets Sys::Init start the first switch. Tests let that switch finish
 * before they start their own, then step frames and check Game's pointers, the log and the
 * recorded calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/assets/TextAndButtonsWindow.h"
#include "menu/SmallMenu.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/Season.h"
#include "playerdata/User.h"
#include "support/TempFolder.h"
#include "sys/Display.h"
#include "sys/Disk.h"
#include "sys/Executer.h"
#include "sys/LoaderSWF.h"
#include "sys/PlayerNotices.h"
#include "sys/QvConnector.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"
#include "sys/SysSettingsSaver.h"
#include "sys/fonts/RastTextField.h"

namespace {
// The product connector without the GPU layer, so the start-up chain runs to the first switch at once.
struct FlatConnector : QvConnector {
  bool GpuSupport() override { return false; }
};

// Collects log lines in log and service calls in calls, both in order, so that a test can check
// what happened before what.
struct Switcher : ::testing::Test {
  TempFolder tmp;
  std::vector<std::string> log;
  std::vector<std::string> calls;

  void SetUp() override {
    Sys::ResetForTests();
    RastTextField::ResetForTests();
    ScreenGame::ResetForTests();
    // The services have to be in place before Sys::Init below, since Init already starts the first
    // switch and calls first_run and cursor.
    Executer::services.cursor = [this](bool on) { calls.push_back(on ? "cursor on" : "cursor off"); };
    Executer::services.music = [this](bool on) { calls.push_back(on ? "music on" : "music off"); };
    Executer::services.install_input = [this](int t) { calls.push_back("input " + std::to_string(t)); };
    Executer::services.first_run = [this] {
      calls.push_back("first run");
      // Two runs and version 913 are the values at which a profile no longer needs the reset, so
      // later switches do not call this again.
      Game::user->profile->appruns = 2;
      Game::user->profile->data_version = 913;
    };
    Device::Facts().folder_app = GW_SOURCE_DATA_DIR;
    Device::Facts().folder_documents = tmp.path + "docs/";
    Device::Facts().language = "en";
    Device::Facts().screen_width = 1920;
    Device::Facts().screen_height = 1080;
    Sys::log_sink = [this](const std::string& l) { log.push_back(l); };
    AppOptions o;
    o.headless = true;
    o.width = 640;
    o.height = 400;
    ASSERT_TRUE(App::Get().Start(o));
    Sys::Init(new FlatConnector(), "pc", App::Get().GetStage());
  }
  void TearDown() override {
    // Sys was set up on the App's stage, so it is reset while that stage still exists.
    Sys::ResetForTests();
    App::Get().Shutdown();
    RastTextField::ResetForTests();
    ScreenGame::ResetForTests();
  }
  DisplayContainer* Loader() { return Sys::screen->swf->Loader(); }
  // Returns null when the loader is empty or its first child is no sheet. The tests take that as
  // the sign that the build has happened.
  LoaderSWF* Sheet() {
    return Loader()->NumChildren() ? dynamic_cast<LoaderSWF*>(Loader()->GetChildAt(0).get()) : nullptr;
  }
  int Index(const std::string& part) const {
    // Gives the position of the first line that contains the text, or -1 if there is none.
    for (size_t i = 0; i < log.size(); ++i)
      if (log[i].find(part) != std::string::npos) return int(i);
    return -1;
  }
  int LastIndex(const std::string& part) const {
    // Searches from the end, for lines that more than one switch writes. The decrement sits in the
    // condition, so the unsigned index stops at 0 and an empty log is not entered.
    for (size_t i = log.size(); i-- > 0;)
      if (log[i].find(part) != std::string::npos) return int(i);
    return -1;
  }
  // Steps frames until the switch has built its screen; returns the number of frames it took.
  int StepUntilBuilt(int limit = 40) {
    // Steps first and looks afterwards, so the frame that builds is counted: ten frames of fading
    // and one for the build give the 11 the tests expect. After limit frames without a build it
    // returns -1.
    for (int f = 1; f <= limit; ++f) {
      App::Get().Step();
      if (!Sheet()) return f;
    }
    return -1;
  }
};
}  // namespace

TEST_F(Switcher, StartUpSwitchFadesFrameByFrameThenBuildsTheMenu) {
  // The start-up chain has started the first switch: page 4 outside developer mode.
  ASSERT_NE(Sheet(), nullptr);
  EXPECT_EQ(Game::mainMenu, nullptr);
  EXPECT_EQ(calls.front(), "first run");  // a profile of one run gets the reset before the sheet shows
  EXPECT_LT(Index("Unsetted all inputs"), Index("Starting EXECUTER for code 4"));
  EXPECT_EQ(calls[1], "cursor off");

  LoaderSWF* sheet = Sheet();
  EXPECT_DOUBLE_EQ(sheet->alpha, 0);
  // Still transparent, the sheet already takes the pointer over the whole stage.
  for (Point2 p : {Point2{1, 1}, Point2{Sys::screen->width - 1.0, Sys::screen->hight - 1.0}}) {
    // HitTest may return a child of the sheet such as its label, so the loop climbs the parents
    // until it meets the sheet or runs out.
    DisplayObject* hit = App::Get().GetStage()->HitTest(p);
    while (hit && hit != sheet) hit = hit->Parent();
    EXPECT_EQ(hit, sheet);
  }
  ASSERT_EQ(sheet->NumChildren(), 2);
  auto* label = dynamic_cast<RastTextField*>(sheet->GetChildAt(1).get());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetText(), "loading main menu");
  EXPECT_EQ(label->scale_x, 2);
  // centred on the stage at double size
  EXPECT_DOUBLE_EQ(label->x, Sys::screen->width / 2.0 - label->TextWidth());
  // At scale 2 the label is twice TextHeight tall, so half of what is seen is TextHeight itself.
  // The same holds for the width.
  EXPECT_DOUBLE_EQ(label->y, Sys::screen->hight / 2.0 - label->TextHeight());

  // The window size changes while the sheet fades; the build re-applies it and re-computes the scales.
  Sys::settings->screen_width = 800;
  Sys::settings->screen_hight = 500;
  // Alpha grows by a tenth each frame and reaches 1 at frame 10, but the menu is not there yet:
  // the build waits for the frame after.
  for (int f = 1; f <= 10; ++f) {
    App::Get().Step();
    ASSERT_EQ(Sheet(), sheet) << "frame " << f;
    EXPECT_DOUBLE_EQ(sheet->alpha, f / 10.0) << "frame " << f;
    EXPECT_EQ(Game::mainMenu, nullptr) << "frame " << f;
  }
  // Emptied here so that the positions looked up below come from the build frame alone.
  log.clear();
  App::Get().Step();  // the frame after the sheet became opaque
  EXPECT_EQ(Sheet(), nullptr);
  ASSERT_NE(Game::mainMenu, nullptr);
  EXPECT_EQ(Game::mainMenu->now, 4);
  int cleaned = Index("Full game cleaning"), sized = Index("Screen resolution 800 x 500"),
      menu = Index("Starting Game main menu");
  EXPECT_GE(cleaned, 0);
  EXPECT_LT(cleaned, sized);
  EXPECT_LT(sized, menu);
  EXPECT_EQ(Game::screen->game_scale, 3);
  EXPECT_EQ(Game::screen->menu_width, 320);
  // The new size has also been written to the settings file.
  EXPECT_NE(Sys::disk->OpenStringFile(Sys::disk->settings_file).find("800"), std::string::npos);
  // The pointer comes back last, after the music and the input have been set.
  std::vector<std::string> tail(calls.end() - 3, calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"music on", "input 4", "cursor on"}));

  // The next switch does not repeat the first-run reset; a bare RunMainMenu shows page 2.
  calls.clear();
  // The temporary Executer is gone at the end of this statement, yet the switch runs on over the
  // following frames.
  Executer().RunMainMenu();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "first run"), 0);
  EXPECT_EQ(StepUntilBuilt(), 11);
  EXPECT_EQ(Game::mainMenu->now, 2);
}

TEST_F(Switcher, EveryTargetBuildsItsScreen) {
  // The start-up switch has to end first, or its sheet would be taken for that of the next switch.
  ASSERT_EQ(StepUntilBuilt(), 11);
  Executer::services.generate_map = [](const std::string& s, const std::string& w, int n) {
    return "gen:" + s + ":" + w + ":" + std::to_string(n);
  };
  // Static, so that the lambda below can use them without a capture and so that they outlive the
  // rounds that keep pointers to them.
  static Season built("built", true), mine("mine", false);
  Executer::services.find_season = [](const std::string& s) -> Season* {
    return s == "built" ? &built : s == "mine" ? &mine : nullptr;
  };
  // Packs its arguments into the map text, so the text shows what was passed on: built#3n is
  // season built, episode 3, native, and mine#16p is the player's own season.
  Executer::services.open_map = [](const std::string& s, int ep, bool native) {
    return s + "#" + std::to_string(ep) + (native ? "n" : "p");
  };
  Executer::services.map_unplayable = [](const std::string&) { return std::string(); };  // these texts stand for maps
  Executer().RunEditor(true);
  ASSERT_EQ(StepUntilBuilt(), 11);
  ASSERT_NE(Game::editor, nullptr);
  EXPECT_FALSE(Game::editor->DEBUG);  // the flag alone, outside developer mode, makes the player's editor
  EXPECT_EQ(Game::mainMenu, nullptr);  // the build cleaned the menu
  EXPECT_EQ(calls.back(), "music off");

  // One row for each way to start a round. The type follows from the way: 40 for a generated map,
  // 10 for a built-in season, 20 for a player's season or a map without a starter. A starter that
  // is handed in keeps its own type, here 31.
  struct Case {
    std::function<void(Executer*)> run;
    std::string map;
    int type;
    Season* season;
    int episode;
  } cases[] = {
      {[](Executer* e) { e->RunGameGenerator("", "rogue", -1); }, "gen::rogue:-1", 40, nullptr, 0},
      {[](Executer* e) { e->RunGame("built", 3); }, "built#3n", 10, &built, 3},
      {[](Executer* e) { e->RunGame("mine", 16); }, "mine#16p", 20, &mine, 16},
      {[](Executer* e) { e->RunGameFromString("<map/>", std::make_shared<RoundStarter>(31)); }, "<map/>", 31, nullptr,
       0},
      {[](Executer* e) { e->RunGameFromString("<map/>", nullptr); }, "<map/>", 20, nullptr, 0},
  };
  for (const Case& c : cases) {
    Executer e;
    c.run(&e);
    ASSERT_EQ(StepUntilBuilt(), 11) << c.map;
    ASSERT_NE(Game::g, nullptr) << c.map;
    EXPECT_EQ(Game::g->map_string, c.map);
    ASSERT_NE(Game::g->roundStarter, nullptr) << c.map;
    EXPECT_EQ(Game::g->roundStarter->round_type, c.type);
    EXPECT_EQ(Game::g->roundStarter->ssn, c.season);
    EXPECT_EQ(Game::g->roundStarter->ep, c.episode);
    // The first round replaced the editor opened above, and none of the later ones brings it back.
    EXPECT_EQ(Game::editor, nullptr);
  }
}

TEST_F(Switcher, ARefusedMapLeadsBackToTheEditorOrThePlayPageAndTellsThePlayer) {
  ASSERT_EQ(StepUntilBuilt(), 11);
  std::vector<std::string> asked;
  // Refuses only the map "bad". An empty answer means the map can be played.
  Executer::services.map_unplayable = [&asked](const std::string& map) {
    asked.push_back(map);
    return map == "bad" ? std::string("no ground") : std::string();
  };
  int rounds = 0;
  // Counts the rounds instead of building them, so 0 proves that a refused map does not get as far
  // as make_round.
  Executer::services.make_round = [&rounds](const std::string&, std::shared_ptr<RoundStarter>) { ++rounds; };
  Executer().RunGameFromString("bad", nullptr);
  ASSERT_EQ(StepUntilBuilt(), 11);
  EXPECT_EQ(rounds, 0);
  ASSERT_NE(Game::mainMenu, nullptr);
  EXPECT_EQ(Game::mainMenu->now, Executer::PLAY_PAGE);
  EXPECT_NE(Sys::disk->OpenStringFile(Sys::disk->folder_user + "errorlog.txt")
                .find("Error in Game.Executer. Map cannot be played, no round started"),
            std::string::npos);
  EXPECT_FALSE(PlayerNotices::Pending()) << "the play page showed the notice";
  // From the editor (its play-test), back into the editor.
  Executer().RunEditor(true);
  ASSERT_EQ(StepUntilBuilt(), 11);
  Executer().RunGameFromString("bad", std::make_shared<RoundStarter>(31));
  ASSERT_EQ(StepUntilBuilt(), 11);
  EXPECT_EQ(rounds, 0);
  EXPECT_NE(Game::editor, nullptr);
  EXPECT_EQ(Game::mainMenu, nullptr);
  // The editor tells the map maker at once, in its own message window.
  EXPECT_FALSE(PlayerNotices::Pending());
  auto told = std::dynamic_pointer_cast<TextAndButtonsWindow>(FullScreenPopUp::Top());
  ASSERT_NE(told, nullptr);
  EXPECT_EQ(told->text, "notice_map_refused");
  std::string shown;
  // The message may be spread over several text fields, so their texts are joined before the
  // search.
  for (int i = 0; i < told->keeper->NumChildren(); ++i)
    if (auto* t = dynamic_cast<RastTextField*>(told->keeper->GetChildAt(i).get())) shown += t->GetText();
  EXPECT_NE(shown.find("cannot be played"), std::string::npos) << shown;
  Executer().RunGameFromString("good", nullptr);
  ASSERT_EQ(StepUntilBuilt(), 11);
  EXPECT_EQ(rounds, 1);
  // The check runs once for each start, and for the refused maps as well as the good one.
  EXPECT_EQ(asked, (std::vector<std::string>{"bad", "bad", "good"}));
}

TEST_F(Switcher, UnknownSeasonLeadsToSecondSwitchToPageTwo) {
  ASSERT_EQ(StepUntilBuilt(), 11);
  Executer().RunGame("nosuch", 1);
  ASSERT_EQ(StepUntilBuilt(), 11);
  // The first build took the second sheet off the display; its fade still runs and then builds the menu.
  EXPECT_EQ(Game::g, nullptr);
  EXPECT_EQ(Game::mainMenu, nullptr);
  // Code 4 was already logged by the start-up switch, so only the last such line can show that a
  // new switch followed the season attempt.
  EXPECT_GT(LastIndex("Starting EXECUTER for code 4"), LastIndex("Will try run season: nosuch ep: 1"));
  // StepUntilBuilt cannot be used here: with no sheet on the loader it would return after a single
  // frame. The loop watches for the menu itself, for at most the 11 frames of a switch.
  for (int f = 0; f < 11 && !Game::mainMenu; ++f) App::Get().Step();
  ASSERT_NE(Game::mainMenu, nullptr);
  EXPECT_EQ(Game::mainMenu->now, 2);
}

TEST_F(Switcher, FirstRunOnlyForFewRunsOrAnOlderFormat) {
  ASSERT_EQ(StepUntilBuilt(), 11);
  // Version 913 is reset below two runs, an older version at any run count, a newer one not at
  // all. So {913, 1} and {912, 40} reset, while {913, 2} and {914, 0} do not.
  struct Case {
    int version, runs;
    bool reset;
  };
  // A profile of a newer format is kept as it is, whatever its run count.
  const Case cases[] = {{913, 1, true}, {913, 2, false}, {912, 40, true}, {0, 5, true}, {914, 5, false},
                        {914, 0, false}};
  for (const Case& c : cases) {
    Game::user->profile->data_version = c.version;
    Game::user->profile->appruns = c.runs;
    calls.clear();
    Executer().RunMainMenu();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "first run"), c.reset ? 1 : 0) << c.version << "/" << c.runs;
    // Each switch is finished before the next row changes the profile.
    ASSERT_EQ(StepUntilBuilt(), 11);
  }
}

TEST_F(Switcher, SettingsRepairSetsTheStageFrameRate) {
  ASSERT_EQ(StepUntilBuilt(), 11);
  // Moves the stage away from 60 first, so that the 60 at the end can only come from the repair.
  Sys::screen->SetFPS(30);
  ASSERT_EQ(App::Get().GetStage()->FrameRate(), 30);
  // ChekMe does not accept 24: it sets the setting to 60 and passes that on to the stage.
  Game::user->settings.ReadJson(nlohmann::json{{"fps", 24}});
  Game::user->settings.ChekMe();
  EXPECT_EQ(Game::user->settings.fps, 60);
  EXPECT_EQ(App::Get().GetStage()->FrameRate(), 60);
}
