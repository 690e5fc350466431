/*
 * Runs the program from start to exit and checks the order of the log, the registries, the layers
 * on the stage and the pixels drawn. A start goes through the connector, folders, settings,
 * display and game before the first screen switch begins; with GPU support it also waits for the
 * context event, without it the chain completes inside Sys::Init. The exit paths save the
 * settings, clean the game and quit with code 0. Options and folders must be set on the run before
 * it starts, and frames have to be stepped before window events or drawing can be checked.
 */
#include <gtest/gtest.h>

#include "Game.h"
#include "SysRun.h"
#include "parts/coins/Coiner.h"
#include "playerdata/User.h"
#include "sys/Display.h"
#include "sys/GpuInitClass.h"
#include "sys/GpuStage.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/SysSettingsSaver.h"

namespace {
// Each expected line must appear after the one before it (lines of other parts may come between).
void ExpectInOrder(const std::vector<std::string>& log, const std::vector<std::string>& expected) {
  size_t at = 0;
  for (const std::string& e : expected) {
    // The search resumes behind the last hit, so a text listed twice needs two lines in the log.
    // Whole lines are compared, not fragments.
    auto it = std::find(log.begin() + at, log.end(), e);
    // Stops before the end iterator is used for the next position. It leaves only this helper, so
    // the calling test goes on with its other checks.
    ASSERT_NE(it, log.end()) << "missing or out of order: " << e;
    at = size_t(it - log.begin()) + 1;
  }
}
}  // namespace

TEST(Startup, ChainRunsInOrderAndBuildsBothLayers) {
  SysRun run;
  run.Start("pc");
  ExpectInOrder(run.log, {
                             "[Connector SYS: Qv Connector] Connector Qv Connector is ready",
                             "[Sys] Grubwick (grubwick) is starting now!",
                             "[Disk] User folder: " + run.User(),
                             "[Disk] App folder: " + run.tmp.path + "app/",
                             "[TechSettings] Settings file DNE",
                             "[Lan] EN",
                             "[Display] Screen resolution 1344 x 756, windowed.",
                             "[QvConnector] context3DCreate",
                             "[System] Screen is inited",
                             "[System] All System parts is inited",
                             "[Game] Full game cleaning",
                             "[HardInput] Unsetted all inputs",
                             "[Good bye! :*] Full game cleaning",
                             "[Game] Grubwick is ready for PEW PEW PEW!",
                             "[Game.Executer] Starting EXECUTER for code 4",
                         });
  // The ordered check accepts repeated lines, so the number of starts is counted separately.
  EXPECT_EQ(run.Count("is starting now!"), 1);
  EXPECT_EQ(run.Count("Dev Game On Starting"), 0);

  // Registries filled.
  EXPECT_TRUE(Sys::disk && Sys::settings && Sys::screen && Sys::hardInput && Sys::codedecode && Sys::connector);
  EXPECT_TRUE(Game::coiner && Game::wp && Game::garderob && Game::skill && Game::uman && Game::user && Game::screen &&
              Game::disk && Game::sound && Game::mp);
  // The first start counts one run; the first switch finds fewer than two and runs the first-run reset,
  // which leaves two so that it does not run again.
  EXPECT_EQ(run.Count("First run!"), 1);
  ExpectInOrder(run.log, {"[Game] Grubwick is ready for PEW PEW PEW!", "[FirstRun] First run!",
                          "[Game.Executer] Starting EXECUTER for code 4"});
  // The start counts 1, the first-run reset raises it to 2, and the next switch then no longer
  // sees fewer than two.
  EXPECT_EQ(Game::user->profile->appruns, 2);
  EXPECT_EQ(Game::user->profile->data_version, 913);
  EXPECT_EQ(Game::coiner->Get(), 500);
  // The automatic interface scale reached the player's settings record.
  EXPECT_GE(Game::user->settings.gui_scale, 1);
  EXPECT_EQ(Game::user->settings.gui_scale, Game::screen->gui_scale);
  EXPECT_FALSE(Sys::DEBUG);

  // Stage: 60 fps, black, GPU layer (child 0) under the flat layer (child 1) with its four sub-layers.
  Stage* st = run.GetStage();
  EXPECT_EQ(st->FrameRate(), 60);
  EXPECT_EQ(st->Color(), 0u);
  EXPECT_EQ(st->StageWidth(), 1344);
  EXPECT_EQ(st->StageHeight(), 756);
  ASSERT_EQ(st->NumChildren(), 2);
  // Both sides are compared as DisplayObject pointers, since the stage holds its children by that
  // base type. Later children are drawn over earlier ones, so this order puts the flat layer on
  // top.
  EXPECT_EQ(st->GetChildAt(0).get(), static_cast<DisplayObject*>(Sys::screen->gpu));
  EXPECT_EQ(st->GetChildAt(1).get(), static_cast<DisplayObject*>(Sys::screen->swf.get()));
  // Asserted, not just expected, because the next check reads through the pointer.
  ASSERT_TRUE(Sys::screen->str);
  EXPECT_EQ(Sys::screen->str->Parent(), Sys::screen->gpu);
  SwfStage& swf = *Sys::screen->swf;
  ASSERT_EQ(swf.NumChildren(), 4);
  // The index is the drawing order: back lies lowest and the loader covers the other three.
  EXPECT_EQ(swf.GetChildAt(0), swf.back);
  EXPECT_EQ(swf.GetChildAt(1), swf.content);
  EXPECT_EQ(swf.GetChildAt(2), swf.overlay);
  EXPECT_EQ(swf.GetChildAt(3).get(), static_cast<DisplayObject*>(swf.Loader()));

  // settings.dat: exactly the four keys.
  nlohmann::json s = run.Settings(run.User());
  EXPECT_EQ(s, nlohmann::json::parse(
                   R"({"language":"en","screen_width":1344,"screen_hight":756,"screen_fullscreen":false})"));
}

TEST(Startup, TechNameTurnsOnlyTheFirstBlank) {
  EXPECT_EQ(Sys::TechName("Grubwick"), "grubwick");
  // The second blank stays, so a name of three words still contains one after the conversion.
  EXPECT_EQ(Sys::TechName("My Big Game"), "my_big game");
}

TEST(Startup, DeveloperModeNeedsDeveloperBuildDesktopMarkerAndFolder) {
  // The first and last rows meet every condition on the two desktop platforms. Each of the others
  // takes away exactly one, so a condition that is no longer checked fails its own row.
  struct Case {
    bool debugger;
    const char* platform;
    bool marker;
    bool dev_folder;
    bool expect;
  } cases[] = {
      {true, "pc", true, true, true},     {false, "pc", true, true, false}, {true, "android", true, true, false},
      {true, "pc", false, true, false},   {true, "pc", true, false, false}, {true, "macos", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.platform) + (c.debugger ? " debugger" : "") + (c.marker ? " marker" : "") +
                 (c.dev_folder ? " devfolder" : ""));
    SysRun run;
    // The runtime option, the marker folder and the developer folder are read during the start, so
    // they are set up before it.
    run.h.Options().debugger_runtime = c.debugger;
    if (c.marker) FileSystem::MakeDirs(run.tmp.path + "marker/");
    // A static value, emptied after the run is built. The last row needs it filled again, so it
    // relies on a new SysRun setting it.
    if (!c.dev_folder) QvConnector::dev_folder = "";
    run.Start(c.platform);
    EXPECT_EQ(Sys::DEBUG, c.expect);
    // Count looks for a fragment of a line, so the folder path after the text does not matter.
    EXPECT_EQ(run.Count("Dev Game On Starting"), c.expect ? 1 : 0);
    EXPECT_EQ(run.Count("[Disk] DEV folder: "), c.expect ? 1 : 0);
    if (c.expect)
      ExpectInOrder(run.log, {"[Disk] DEV folder: " + run.tmp.path + "dev/", "[Disk] User folder: " + run.User(),
                              "[Disk] App folder: " + run.tmp.path + "app/"});
  }
}

TEST(Startup, OnExitSavesSettingsAndCleansGameOnce) {
  SysRun run;
  run.Start();
  // The start has already written this file. With it removed, the one read below can come only
  // from the exit.
  FileSystem::Remove(run.User() + "settings.dat");
  Sys::settings->screen_width = 1000;
  Sys::settings->screen_hight = 600;
  Sys::OnExit();
  nlohmann::json s = run.Settings(run.User());
  EXPECT_EQ(s["screen_width"], 1000);
  EXPECT_TRUE(run.Has("[System] App closing"));
  // The exit makes a total clean, which also empties the registries; code that runs after it must
  // not use Game::user or Game::screen.
  EXPECT_EQ(Game::user, nullptr);
  EXPECT_EQ(Game::screen, nullptr);
  EXPECT_EQ(Game::disk, nullptr);
  EXPECT_EQ(run.Count("[Game] Full game cleaning"), 2);  // InitGame's and the exit's
  // A second exit request (the window's close after the exit button) saves nothing more.
  Sys::Exit();
  EXPECT_EQ(run.Count("App closing"), 1);
  EXPECT_TRUE(App::Get().Quitting());
  EXPECT_EQ(App::Get().ExitCode(), 0);
}

TEST(Startup, ExitButtonSavesAndQuitsWithZero) {
  SysRun run;
  run.Start();
  FileSystem::Remove(run.User() + "settings.dat");
  // Called directly, without OnExit before it, so this call has to save and clean on its own
  // before it quits.
  Sys::Exit();
  EXPECT_TRUE(FileSystem::IsFile(run.User() + "settings.dat"));
  EXPECT_EQ(Game::user, nullptr);
  EXPECT_TRUE(App::Get().Quitting());
  EXPECT_EQ(App::Get().ExitCode(), 0);
}

TEST(Startup, GameCleanWithNothingShownStillEmptiesLayersAndColour) {
  SysRun run;
  run.Start();
  // One child goes into each place to be cleaned: the content of the flat layer and the str layer
  // under the GPU layer.
  Sys::screen->swf->content->AddChild(std::make_shared<DisplayContainer>());
  Sys::screen->str->AddChild(std::make_shared<DisplayContainer>());
  // Counted beforehand, because the start has already put a sheet there. The check below compares
  // with this number plus one, not with a fixed count.
  int sheets = Sys::screen->swf->Loader()->NumChildren();  // the start-up switch's sheet
  Sys::screen->swf->AddToLoader(std::make_shared<DisplayContainer>());
  // Any colour other than black will do, so that the return to 0 can be seen.
  Sys::screen->color_stage(0x2276BF);
  Game::Clean();
  EXPECT_EQ(Sys::screen->swf->content->NumChildren(), 0);
  EXPECT_EQ(Sys::screen->str->NumChildren(), 0);
  EXPECT_EQ(Sys::screen->swf->Loader()->NumChildren(), sheets + 1);  // the loading sheets stay
  EXPECT_EQ(run.GetStage()->Color(), 0u);
  EXPECT_NE(Game::user, nullptr);  // not a total clean
}

TEST(Startup, ClosingTheWindowSavesCleansAndExitsWithZero) {
  SysRun run;
  run.Start();
  FileSystem::Remove(run.User() + "settings.dat");
  run.h.StepFrames(2);
  run.h.CloseWindow();
  // False means that the loop stopped before the three frames were through. Saving and cleaning
  // have been done by then, which the checks below rely on.
  EXPECT_FALSE(run.h.StepFrames(3));  // the loop ends
  EXPECT_EQ(run.Count("[System] App closing"), 1);
  EXPECT_TRUE(run.Settings(run.User()).is_object());
  EXPECT_EQ(Game::user, nullptr);
  EXPECT_TRUE(App::Get().Quitting());
  EXPECT_EQ(App::Get().ExitCode(), 0);
}

TEST(Startup, FocusEventsOnlyLogAndTheDeviceIsKeptAwake) {
  SysRun run;
  run.Start();
  EXPECT_TRUE(App::Get().KeptAwake());
  run.h.Focus(false);
  // A frame is stepped after each focus change so the event is delivered before the next one is
  // sent.
  run.h.StepFrames(1);
  run.h.Focus(true);
  run.h.StepFrames(1);
  ExpectInOrder(run.log, {"[SysEvents] Deactivated", "[SysEvents] Welcome back!"});
  // Losing the focus must not take the exit path: nothing is closed and the player's data stays
  // loaded.
  EXPECT_EQ(run.Count("App closing"), 0);
  EXPECT_NE(Game::user, nullptr);
}

TEST(Startup, FirstFrameIsDrawnInTheStageColourAtTheWindowSize) {
  SysRun run;
  run.Start();
  run.h.StepFrames(1);
  Picture frame = run.h.Snapshot();
  EXPECT_EQ(frame.width, 1344);
  EXPECT_EQ(frame.height, 756);
  // Pixels are read with alpha in the top byte, so the stage colour 0 appears as opaque black
  // 0xFF000000.
  EXPECT_EQ(frame.GetPixel32(10, 10), 0xFF000000u);
  run.h.StepFrames(11);  // the start-up switch's loading sheet fades in and is taken off
  Sys::screen->swf->Clean();  // the menu's page and backdrop cover the stage
  Sys::screen->color_stage(0x2276BF);
  run.h.StepFrames(1);
  // The last pixel of a 1344 x 756 frame, counted from 0. If the drawn area were smaller than the
  // window, this corner would not have the stage colour.
  EXPECT_EQ(run.h.ReadPixel(1343, 755), 0xFF2276BFu);
}

TEST(Startup, WithoutGpuSupportTheFlatLayerAloneIsBuiltInTheSameCall) {
  struct FlatOnly : QvConnector {
    bool GpuSupport() override { return false; }
  };
  SysRun run;
  run.StartApp();
  Sys::Init(new FlatOnly(), "pc");
  // No frame has run: the whole chain went through inside Init.
  EXPECT_TRUE(run.Has("[Game] Grubwick is ready for PEW PEW PEW!"));
  // The start did not wait for a GPU context, so the log has no such line.
  EXPECT_EQ(run.Count("context3DCreate"), 0);
  ASSERT_EQ(run.GetStage()->NumChildren(), 1);
  EXPECT_EQ(run.GetStage()->GetChildAt(0).get(), static_cast<DisplayObject*>(Sys::screen->swf.get()));
  // Without the GPU layer this pointer stays null, so code that uses str has to allow for that.
  EXPECT_EQ(Sys::screen->str, nullptr);
  EXPECT_EQ(Sys::screen->swf->NumChildren(), 4);  // back, content, overlay, loader
}

TEST(Startup, MainRunStartsHeadlessAndTheExitButtonEndsItWithZero) {
  SysRun run;
  // Main::Run does the start itself, so the facts of the test are put in place before it and
  // neither Start nor StartApp is called.
  run.h.InjectFacts();
  ::setenv("GW_HEADLESS", "1", 1);
  // The sink keeps filling run.log, so the counts below work as in the other tests. It also
  // supplies the exit: Main::Run returns only when the loop ends, and nothing else here would end
  // it.
  Sys::log_sink = [&](const std::string& l) {
    run.log.push_back(l);
    // Once the first screen switch has started, press the exit button a few frames later.
    if (l.find("Starting EXECUTER") != std::string::npos) App::Get().SetTimeout(50, [] { Sys::Exit(); });
  };
  // A writable array, since argv takes char* and not string literals. The list ends with a null
  // pointer, as main's does, and the count leaves it out.
  char arg0[] = "grubwick";
  char* argv[] = {arg0, nullptr};
  EXPECT_EQ(Main::Run(1, argv), 0);
  ::unsetenv("GW_HEADLESS");
  // Main::Run has also shut the application down, so a later test can start it again.
  EXPECT_FALSE(App::Get().Started());
  EXPECT_EQ(run.Count("App closing"), 1);
  nlohmann::json s = run.Settings(run.User());
  EXPECT_EQ(s["screen_width"], 1344);
  EXPECT_EQ(s["language"], "en");
}

TEST(Startup, TheFlatLayerIsDrawnOverTheGpuLayer) {
  SysRun run;
  run.Start();
  run.h.StepFrames(30);  // the first screen switch has faded its sheet in, built and removed it
  Sys::screen->swf->Clean();  // without the menu's page and backdrop
  // Red covers x 0 to 100 on the GPU layer and blue covers x 50 to 150 on the flat layer. At x =
  // 10 there is only red, at 75 both overlap and blue must win, and at 200 the black stage shows.
  auto field = std::make_shared<Shape>();
  field->DrawRect(0, 0, 100, 100, 0xFFFF0000);
  Sys::screen->str->AddChild(field);
  auto page = std::make_shared<Shape>();
  page->DrawRect(50, 0, 100, 100, 0xFF0000FF);
  Sys::screen->swf->content->AddChild(page);
  run.h.StepFrames(1);
  EXPECT_EQ(run.h.ReadPixel(10, 10), 0xFFFF0000u);
  EXPECT_EQ(run.h.ReadPixel(75, 10), 0xFF0000FFu);
  EXPECT_EQ(run.h.ReadPixel(200, 10), 0xFF000000u);
  Game::Clean();  // both layers emptied
  // Cleaning changes the layers, but the picture follows only with the next drawn frame.
  run.h.StepFrames(1);
  EXPECT_EQ(run.h.ReadPixel(10, 10), 0xFF000000u);
  EXPECT_EQ(run.h.ReadPixel(75, 10), 0xFF000000u);
}
