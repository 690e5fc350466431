/*
 * Exercises the pop-ups that cover a running round: the buttons they offer, where those buttons
 * lead, which input is in charge, and how defeat and victory play out. The fixture runs a live
 * round but swaps the services behind a screen switch for lambdas that append a text to a shared
 * list, so leaving the round can be read back as a string. A test usually picks a round type,
 * opens a pop-up through the round's logic, finds it by its class and clicks a button in it. The
 * logic's condition reads 0 while the round runs, 1 when paused, 2 after a defeat and 3 once the
 * victory fade is over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "sys/GuiRandom.h"
#include "game_core/gui/swf_pops/BasicPause.h"
#include "game_core/gui/swf_pops/BigString.h"
#include "game_core/gui/swf_pops/DeathScreen.h"
#include "game_core/gui/swf_pops/HeaderPopPop.h"
#include "game_core/gui/swf_pops/PicturePop.h"
#include "game_core/gui/swf_pops/WinScreen.h"
#include "amap/Unit.h"
#include "game_core/screen/Field.h"
#include "hard_inputs/FakeMouse.h"
#include "menu/elements/ButtonX.h"
#include "parts/coins/Coiner.h"
#include "platform/input/Input.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/Season.h"
#include "playerdata/User.h"
#include "support/Keys.h"
#include "sys/Display.h"
#include "sys/HardInput.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/SysServices.h"
#include "sys/fonts/RastTextField.h"
#include "game_core/gui/GuiRound.h"

namespace {
using vk::ESCAPE;

std::string PopUpYard() {
  MapText m;
  gui_test::Floor(m);
  return m.Text();
}

// T may be a base class: asking for IngamePopMenu finds whichever pop-up is open. The tests also
// compare the result with nullptr to show that no pop-up of that class is left.
template <class T>
std::shared_ptr<T> Pop() {
  return gui_test::PopUp<T>();
}

// The items of a pop-up's column, top to bottom: buttons by name, the score line as "score".
std::vector<std::string> Items(const IngamePopMenu& pop) {
  std::vector<std::string> out;
  // Children that are neither a ButtonX nor named "score", such as the title at index 0, are left
  // out, so the result compares directly with a list of expected names.
  for (const auto& c : pop.keep->Children())
    if (dynamic_cast<ButtonX*>(c.get()) || c->name == "score") out.push_back(c->name);
  return out;
}

// Gives nullptr when no child has the name, and also when the first child with it is not a
// ButtonX. Press asserts on that, so a missing button is reported as a failure instead of being
// dereferenced.
std::shared_ptr<ButtonX> Button(const IngamePopMenu& pop, const std::string& name) {
  for (const auto& c : pop.keep->Children())
    if (c->name == name) return std::dynamic_pointer_cast<ButtonX>(c);
  return nullptr;
}

class RoundPops : public ::testing::Test {
 protected:
  // Held by pointer so that Fresh can destroy one round and build another within a single test.
  std::unique_ptr<RoundRun> run;
  // Rounds of type 10 and 20 get a plain pointer to this season, and Type rewrites its fields
  // before each run.
  Season season{"zomtober", true};
  std::vector<std::string> switched;  // what the screen switches built
  void SetUp() override { Fresh(); }
  void TearDown() override { StandIns(false); }
  RoundRun& R() { return *run; }
  // A round of its own, with the screen switch's builders recording what they would build.
  void Fresh() {
    StandIns(false);
    // Destroyed before the next line builds its successor; assigning directly would construct the
    // new round while the old one was still alive.
    run.reset();
    run = std::make_unique<RoundRun>(RoundRun::Options{true});
    gui_test::Start(*run, PopUpYard());
    StandIns(true);
  }
  // Installs the recording lambdas, or removes them. They capture this fixture, so TearDown must
  // take them out before it is destroyed.
  void StandIns(bool on) {
    SysServices& s = SysServices::services;
    if (!on) {
      // The slots are emptied before Game wires its own services, so no lambda that points at this
      // fixture stays behind in a slot the wiring does not fill.
      s.make_menu = nullptr;
      s.make_editor = nullptr;
      s.generate_map = nullptr;
      s.season_round = nullptr;
      s.make_round = nullptr;
      s.map_unplayable = nullptr;
      Game::WireServices();
      return;
    }
    s.make_menu = [this](int page) { switched.push_back("menu " + std::to_string(page)); };
    s.make_editor = [this](bool dev) { switched.push_back(dev ? "editor dev" : "editor"); };
    s.generate_map = [this](const std::string& seed, const std::string& world, int size) {
      switched.push_back("generate '" + seed + "' " + world + " " + std::to_string(size));
      return std::string();
    };
    // Records the request and returns a null starter, so no season round comes of it.
    s.season_round = [this](const std::string& name, int ep, std::string&) {
      switched.push_back("season " + name + " " + std::to_string(ep));
      return std::shared_ptr<RoundStarter>();
    };
    // Records nothing on purpose: the tests compare the whole list with a single entry, and a
    // second text from here would break that.
    s.make_round = [](const std::string&, std::shared_ptr<RoundStarter>) {};
    s.map_unplayable = [](const std::string&) { return std::string(); };  // the stand-ins make no maps
  }
  // A new descriptor for the running round, and the round run again from its start.
  void Type(int type, int ep = 1, bool next = true) {
    // All slots are cleared first, so a flag from an earlier call cannot leak into this one. Slot
    // ep + 1 then says whether the next episode exists: ep 3 with next false leaves slot 4 unset.
    // The bound check keeps the index inside the list for the last episode.
    season.episodes.assign(Season::SLOTS, false);
    if (ep + 1 < Season::SLOTS) season.episodes[size_t(ep + 1)] = next;
    // Only types 10 and 20 belong to a season; the other types get a null one. The native_pack
    // flag then tells the built-in season, 10, from the player's, 20.
    Season* s = type == 10 || type == 20 ? &season : nullptr;
    season.native_pack = type == 10;
    // The starter has to be in place before RunRound, which starts the round over with it.
    R().Round().roundStarter = std::make_shared<RoundStarter>(type, s, ep);
    R().Round().RunRound();
    R().Run(2);
  }
  std::string Input() const { return Sys::hardInput->Current() ? Sys::hardInput->Current()->Name() : ""; }
  // Clicks the middle of the button's bounds and runs one more frame. A failed ASSERT here leaves
  // only this helper, not the calling test, which carries on.
  void Press(const std::shared_ptr<ButtonX>& b) {
    ASSERT_NE(b, nullptr);
    Rect2 at = b->GetBounds();
    R().H().Click(at.x + at.width / 2, at.y + at.height / 2);
    R().Run(1);
  }
  // Runs frames until the screen switch has built its target (or gives up).
  void Switch() {
    // Returns at once if the list already holds an entry, so a test that switches more than once
    // must clear it first. After 300 frames without one the list stays empty and the caller's
    // comparison fails.
    for (int i = 0; i < 300 && switched.empty(); ++i) R().H().StepFrames(1);
  }
};
}  // namespace

// Walks one round per type through pause, defeat and victory and compares each column with the
// table, then measures the layout on the last pause.
TEST_F(RoundPops, EachPopUpOffersTheButtonsOfItsRoundType) {
  using V = std::vector<std::string>;
  struct Case {
    const char* what;
    int type, ep;
    bool next;
    V pause, death, win;
  } cases[] = {
      {"built-in season", 10, 1, true, {"back", "restart", "to_menu"}, {"restart", "to_menu"},
       {"score", "nextone", "restart", "to_menu"}},
      {"its last episode", 10, 16, true, {"back", "restart", "to_menu"}, {"restart", "to_menu"},
       {"score", "restart", "to_menu"}},
      {"a season without the next episode", 10, 3, false, {"back", "restart", "to_menu"}, {"restart", "to_menu"},
       {"score", "restart", "to_menu"}},
      {"player season", 20, 1, true, {"back", "restart", "editor", "to_menu"}, {"restart", "editor", "to_menu"},
       {"nextone", "restart", "editor", "to_menu"}},
      {"editor test", 30, 1, true, {"back", "restart", "editor", "to_menu"}, {"restart", "editor", "to_menu"},
       {"restart", "editor", "to_menu"}},
      {"developer editor test", 31, 1, true, {"back", "restart", "editor", "to_menu"},
       {"restart", "editor", "to_menu"}, {"restart", "editor", "to_menu"}},
      {"generated map", 40, 1, true, {"back", "restart", "nextone", "to_menu"}, {"restart", "to_menu"},
       {"score", "restart", "to_menu"}},
  };
  for (const Case& c : cases) {
    Type(c.type, c.ep, c.next);
    R().L().BackButton();
    auto pause = Pop<BasicPause>();
    ASSERT_NE(pause, nullptr) << c.what;
    EXPECT_EQ(Items(*pause), c.pause) << c.what;
    // The second back press closes the pause, so the defeat comes to a running round.
    R().L().BackButton();
    R().L().EndRound();
    auto death = Pop<DeathScreen>();
    ASSERT_NE(death, nullptr) << c.what;
    EXPECT_EQ(Items(*death), c.death) << c.what;
    // The defeat has ended the round; running it again gives the victory a live one to end.
    R().Round().RunRound();
    R().L().WinGame();
    auto win = Pop<WinScreen>();
    ASSERT_NE(win, nullptr) << c.what;
    EXPECT_EQ(Items(*win), c.win) << c.what;
  }
  // The column: centred buttons of 64 x 18 one unit apart, the gap 3 more; the way out in its colours.
  Type(40);
  R().L().BackButton();
  auto pause = Pop<BasicPause>();
  auto back = Button(*pause, "back"), restart = Button(*pause, "restart");
  EXPECT_EQ(back->w, 64);
  EXPECT_EQ(back->h, 18);
  // The gap moves the item added last: "back" stands 3 below its place under the title.
  auto title = pause->keep->GetChildAt(0);
  EXPECT_DOUBLE_EQ(back->y - (title->y + title->LocalBounds().height), 1 + 3);
  EXPECT_DOUBLE_EQ(restart->y - (back->y + back->Height()), 1);
  // Items are centred about x = 0 of the column, so a width of 64 puts the left edge at -32. The
  // column itself stands at half the screen's width, which centres the whole.
  EXPECT_DOUBLE_EQ(back->x, -back->Width() / 2);
  EXPECT_DOUBLE_EQ(pause->keep->scale_x, Game::screen->menu_scale);
  EXPECT_DOUBLE_EQ(pause->keep->x, Sys::screen->width / 2.0);
  EXPECT_EQ(pause->x, -1);
}

TEST_F(RoundPops, ButtonsLeaveTheRoundTheirWay) {
  struct Case {
    int type;
    const char* button;
    std::string switched;  // "" for no switch
  } cases[] = {
      {10, "to_menu", "menu 9"},         {20, "editor", "editor"},   {30, "editor", "editor"},
      {31, "editor", "editor dev"},      {10, "nextone", "season zomtober 2"},
      {40, "nextone", "generate '' rogue -1"},
  };
  for (const Case& c : cases) {
    switched.clear();
    // Set before the round starts; it comes back as the world name in the expected "generate ''
    // rogue -1".
    Game::user->settings.generator = "rogue";
    Type(c.type);
    if (std::string(c.button) == "nextone" && c.type == 10)
      R().L().WinGame();
    else if (c.type == 40)
      R().L().BackButton();
    else
      R().L().EndRound();
    // Fetched by the base class, because the button under test sits on a different pop-up per
    // case: victory for the season's "nextone", pause for the generated map's, defeat for the
    // rest.
    auto pop = Pop<IngamePopMenu>();
    ASSERT_NE(pop, nullptr);
    Press(Button(*pop, c.button));
    Switch();
    // The whole list is compared, so a second builder call fails the case just as a wrong target
    // does.
    EXPECT_EQ(switched, std::vector<std::string>{c.switched}) << c.type << " " << c.button;
    ASSERT_EQ(Game::g, nullptr);  // the round went with the switch
    Fresh();  // a round again for the next case
  }
}

TEST_F(RoundPops, BackResumesRestartRunsTheRoundAgainAndTheInputFollows) {
  EXPECT_EQ(Input(), "Main game controller");
  R().L().BackButton();
  EXPECT_EQ(R().L().condition, 1);
  EXPECT_EQ(Input(), "Unit GUI control");
  Press(Button(*Pop<BasicPause>(), "back"));
  EXPECT_EQ(R().L().condition, 0);
  EXPECT_EQ(Pop<BasicPause>(), nullptr);
  EXPECT_EQ(Input(), "Main game controller");
  // The start of the round has already logged this line, so the restart is measured as a
  // difference of one.
  const int runs = R().Count("Starting new round");
  R().L().EndRound();
  EXPECT_EQ(Input(), "Unit GUI control");
  Press(Button(*Pop<DeathScreen>(), "restart"));
  EXPECT_EQ(R().Count("Starting new round"), runs + 1);
  EXPECT_EQ(R().L().condition, 0);
  EXPECT_EQ(Pop<DeathScreen>(), nullptr);
  EXPECT_EQ(Input(), "Main game controller");
  // At least two by now: the pause closed by "back" and the defeat closed by "restart".
  EXPECT_GT(R().Count("[IngamePopMenu] Cleaning pop up"), 1);
  // A second pop-up takes the place of the first: the old one cleans up, the menu's input stays.
  R().L().BackButton();
  // Taken while the pause is open, so the one extra cleaning counted below is that pause giving
  // way.
  const int cleaned = R().Count("[IngamePopMenu] Cleaning pop up");
  R().L().Pause(true);
  // Added straight to the stage content, not through IngamePopMenu::Show, so the replacement has
  // to work on this path too.
  Sys::screen->swf->content->AddChild(std::make_shared<BigString>("door_note"));
  EXPECT_EQ(R().Count("[IngamePopMenu] Cleaning pop up"), cleaned + 1);
  EXPECT_EQ(Pop<BasicPause>(), nullptr);
  EXPECT_NE(Pop<BigString>(), nullptr);
  EXPECT_EQ(Input(), "Unit GUI control");
}

TEST_F(RoundPops, KeysAndPadWorkThePopUpThenTheRoundAgain) {
  // Escape resumes a paused round and does nothing under the defeat.
  R().L().BackButton();
  R().H().KeyPress(ESCAPE);
  EXPECT_EQ(R().L().condition, 0);
  EXPECT_EQ(Pop<BasicPause>(), nullptr);
  // The bound keys steer the cursor onto "back" and the fire key clicks it.
  R().L().BackButton();
  auto back = Button(*Pop<BasicPause>(), "back");
  const KCControls& k = Game::user->keyboard;
  Rect2 b = back->GetBounds();
  const double s = Game::screen->menu_scale;
  // The bounds are in screen pixels and the cursor is kept in menu units, hence the division by
  // the menu scale. It starts 4 units above the button's centre, so the down key moves it towards
  // the middle.
  FakeMouse::X = (b.x + b.width / 2) / s;
  FakeMouse::Y = (b.y + b.height / 2) / s - 4;
  R().H().KeyDown(int(k.down));
  R().Run(2);
  R().H().KeyUp(int(k.down));
  R().Run(12);
  ASSERT_NE(FakeMouse::Cursor(), nullptr);
  R().H().KeyPress(int(k.fire));
  EXPECT_EQ(R().L().condition, 0);
  EXPECT_EQ(Input(), "Main game controller");
  // Back on the round, the same key fires.
  R().H().KeyDown(int(k.fire));
  R().Run(1);
  EXPECT_TRUE(R().L().player_logic->mainunit->fire);
  R().H().KeyUp(int(k.fire));
  R().Run(1);
  // The pad's back control resumes a paused round too.
  int pad = R().H().PadAdded(4, 8);
  PadControls& p = Game::user->pad;
  // PadAdded returns the instance number, while the player's settings name a pad by its id, so the
  // device list is searched to get from one to the other.
  for (const PadDevice& d : Input::Get().Pads())
    if (d.instance == pad) p.pad_id = d.id;
  p.up = "axis_1M";
  p.down = "axis_1P";
  p.left = "axis_0M";
  p.right = "axis_0P";
  p.fire = "button_0";
  p.jump = "button_1";
  p.r = "button_2";
  p.q = "button_3";
  p.e = "button_4";
  // Matches button index 5, the one pressed below.
  p.back = "button_5";
  Sys::hardInput->SetAllControllers(false);
  R().L().BackButton();
  ASSERT_EQ(R().L().condition, 1);
  // Press and release get a frame each, so the input sees both changes.
  R().H().PadButton(pad, 5, true);
  R().Run(1);
  R().H().PadButton(pad, 5, false);
  R().Run(1);
  EXPECT_EQ(R().L().condition, 0);
  EXPECT_EQ(Pop<BasicPause>(), nullptr);
  // Under the defeat neither Escape nor the pad's back does anything.
  R().L().EndRound();
  R().H().KeyPress(ESCAPE);
  R().H().PadButton(pad, 5, true);
  R().Run(1);
  EXPECT_EQ(R().L().condition, 2);
  EXPECT_NE(Pop<DeathScreen>(), nullptr);
}

// The steps in the table fit a count of at most 60 frames: coins / 60 rounded up. 540 gives 9 a
// frame and exactly 60 frames; 61 gives 2 a frame, so 30 frames reach 60 and the 31st must stop at
// 61, not 62.
TEST_F(RoundPops, VictoryFadesTheFieldInAHundredFramesAndCountsTheCoinsUpExactly) {
  struct Case {
    int coins, step, frames;
  } cases[] = {{540, 9, 60}, {61, 2, 31}, {0, 0, 0}, {1, 1, 1}};
  for (const Case& c : cases) {
    Type(40);
    Game::coiner->ResetLovelCoins();
    // Skipped for zero, where the reset alone gives the wanted count.
    if (c.coins) Game::coiner->AddToLevelCoins(c.coins, false, 0, 0, false);
    ASSERT_EQ(Game::coiner->LevelCoint(), c.coins);
    // The previous case faded the field to 0, so each case sets it opaque again before its own
    // fade.
    R().Round().field->alpha = 1;
    R().L().WinGame();
    auto win = Pop<WinScreen>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->coins, c.coins);
    EXPECT_EQ(win->step, c.step);
    EXPECT_EQ(win->score->GetText(), "+0");
    std::vector<int> counts;
    int done_at = -1, threes = 0;
    for (int f = 1; f <= 110; ++f) {
      R().H().StepFrames(1);
      counts.push_back(win->shown);
      if (R().L().condition == 3 && done_at < 0) done_at = f;
      if (R().L().condition == 3) ++threes;
      // The total must be reached on exactly this frame: equal here, still below it one frame
      // earlier. With 1 coin the earlier frame would be 0, which the loop never visits.
      if (c.coins && f == c.frames) {
        EXPECT_EQ(win->shown, c.coins) << c.coins;
      }
      if (c.coins && f == c.frames - 1) {
        EXPECT_LT(win->shown, c.coins) << c.coins;
      }
    }
    EXPECT_EQ(done_at, 100) << c.coins;
    // Frames 100 to 110 inclusive, so the condition holds at 3 once the fade has set it.
    EXPECT_EQ(threes, 11);
    EXPECT_EQ(R().Round().field->alpha, 0);
    EXPECT_EQ(counts.back(), c.coins);
    EXPECT_EQ(win->score->GetText(), "+" + std::to_string(c.coins));
    // Checked after the count, when the text has grown from "+0" to, say, "+540": the line must be
    // centred again for its new width.
    EXPECT_DOUBLE_EQ(win->score->x, -win->score->Width() / 2);
    if (c.coins == 540) {
      EXPECT_EQ(counts[0], 9);
    }
    // The fade ends the round once: a round set running again afterwards is left running.
    R().L().condition = 0;
    R().H().StepFrames(1);
    EXPECT_EQ(R().L().condition, 0);
  }
}

TEST_F(RoundPops, NothingOpensOverAnEndedRound) {
  R().L().WinGame();
  auto win = Pop<WinScreen>();
  ASSERT_NE(win, nullptr);
  // Read with the victory already open, so the comparison below shows that the refused pop-ups did
  // not touch the input.
  const std::string input = Input();
  auto pause = std::make_shared<BasicPause>();
  auto text = std::make_shared<BigString>("door_note");
  auto picture = std::make_shared<PicturePop>(std::make_shared<Picture>(4, 4, 0xFF000000));
  // Each pop-up is fully constructed yet must count as not opened, and Show must refuse it too,
  // leaving the victory as the only child of the content.
  for (const std::shared_ptr<IngamePopMenu>& p : std::vector<std::shared_ptr<IngamePopMenu>>{pause, text, picture}) {
    EXPECT_FALSE(p->Opened());
    EXPECT_FALSE(IngamePopMenu::Show(p));
  }
  EXPECT_EQ(Pop<WinScreen>(), win);
  EXPECT_EQ(Sys::screen->swf->content->NumChildren(), 1);
  EXPECT_EQ(Input(), input);
  R().L().BackButton();  // the back keys under a victory
  EXPECT_EQ(Pop<WinScreen>(), win);
}

TEST_F(RoundPops, OneDeathHeaderAtATimeInTheTitleFont) {
  // A fixed seed makes the random phrase, motion and tilt the same on each run.
  GuiRandom::Seed(3);
  R().L().UmanDead("fail");
  auto first = HeaderPopPop::Current();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->text.find("\xF0\x9F\x92\x80"), std::string::npos);
  EXPECT_GE(first->motion, 0);
  EXPECT_LE(first->motion, 4);
  // The rotation is in radians, so the limit of 10 degrees is about 0.1745; the tiny slack absorbs
  // rounding.
  EXPECT_LE(std::abs(first->rotation), 10 * 3.14159265358979 / 180 + 1e-12);
  // Its width across the screen, turned, is 70% of the screen's.
  Rect2 b = first->GetBounds();
  // Within 5% of the target: on a screen 1000 wide, between 665 and 735.
  EXPECT_NEAR(b.width, 0.7 * Sys::screen->width, 0.7 * Sys::screen->width * 0.05);
  HeaderPopPop::Make(HeaderPopPop::REBORN);
  auto second = HeaderPopPop::Current();
  EXPECT_NE(second, first);
  EXPECT_FALSE(first->OnStage());
  EXPECT_EQ(second->text, "<Reborn>");
  int headers = 0;
  // Counts by class over all the content's children, so a header left behind by the replacement
  // would show up as a second one.
  for (const auto& c : Sys::screen->swf->content->Children()) headers += dynamic_cast<HeaderPopPop*>(c.get()) != nullptr;
  EXPECT_EQ(headers, 1);
  // Every "fail" text is one of the ten phrases, between skulls.
  for (int i = 0; i < 30; ++i) {
    // Thirty random draws sample the phrases; each is checked for not containing the fragment
    // "igh_".
    auto h = HeaderPopPop::Make(HeaderPopPop::FAIL);
    const std::string t = h->text;
    EXPECT_EQ(t.find("igh_"), std::string::npos) << t;
  }
  // A defeat clears it with the flat layer.
  R().L().EndRound();
  EXPECT_EQ(HeaderPopPop::Current(), nullptr);
}
