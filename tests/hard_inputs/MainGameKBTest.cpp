#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "platform/physics/PhysBody.h"
#include "game_core/fzxphys/Fzx.h"
#include "hard_inputs/MainGameKB.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/FieldWeapon.h"
#include "platform/app/App.h"
#include "platform/gfx/Picture.h"
#include "platform/input/Input.h"
#include "playerdata/User.h"
#include "sys/Display.h"
#include "sys/GpuInitClass.h"
#include "sys/HardInput.h"
#include "sys/Sys.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

namespace {
// A floor with a switch where the hero lands.
std::string Floor() {
  MapText m;
  auto& main = m.Room("main");
  for (int x = -4; x < 20; ++x) main.Tile(4, x, 8, "wls.steel");
  main.Unit("button", 4, 124);
  return m.Text();
}

class GameKeys : public ::testing::Test {
 protected:
  RoundRun r;
  bool debug_ = Sys::DEBUG;
  void SetUp() override {
    r.Start(Floor());
    Game::user->settings.cold_keyboard = false;
    // The switch's action line leaves a mark the test reads.
    for (const UnitPtr& u : r.Round().map->room->units)
      if (u->name == "button") u->on_action = "that igc pressed yes";
    r.Run(40);  // the hero lands on the floor
  }
  void TearDown() override { Sys::DEBUG = debug_; }
  bool Pressed() {
    bool p = Gh::IGC["pressed"] == "yes";
    Gh::IGC.erase("pressed");
    return p;
  }
  PlayerLogic& P() { return *r.L().player_logic; }
  Unit& Hero() { return *P().mainunit; }
  void Key(int code, bool down) {
    r.Run(1, {down ? RoundEvent::Down(0, code) : RoundEvent::Up(0, code)});
  }
  void Press(int code) {
    Key(code, true);
    Key(code, false);
  }
};

constexpr int W = 87, A = 65, S = 83, D = 68, CTRL = 17, SPACE = 32, SHIFT = 16, R = 82, ENTER = 13, ESC = 27;
}  // namespace

TEST_F(GameKeys, TheKeyboardRecordDrivesTheHero) {
  ASSERT_NE(dynamic_cast<MainGameKB*>(Sys::hardInput->Current()), nullptr);
  EXPECT_EQ(Sys::hardInput->Current()->Name(), "Main game controller");
  // Movement: opposite keys cancel; releasing one moves toward the other at once.
  struct Step {
    int key;
    bool down;
    int h, v;
  } moves[] = {{D, true, 1, 0},  {A, true, 0, 0},  {D, false, -1, 0}, {A, false, 0, 0},
               {W, true, 0, -1}, {S, true, 0, 0},  {W, false, 0, 1},  {S, false, 0, 0}};
  for (const Step& s : moves) {
    Key(s.key, s.down);
    EXPECT_EQ(Hero().h_move, s.h) << s.key << (s.down ? " down" : " up");
    EXPECT_EQ(Hero().v_move, s.v) << s.key << (s.down ? " down" : " up");
  }
  // Action: the switch beside the hero runs its line ("that": the hero is the other party).
  Press(ENTER);
  EXPECT_TRUE(Pressed());
  Key(SPACE, true);
  EXPECT_TRUE(Hero().jump);
  Key(SPACE, false);
  EXPECT_FALSE(Hero().jump);
  Key(CTRL, true);
  EXPECT_TRUE(Hero().fire);
  Key(CTRL, false);
  EXPECT_FALSE(Hero().fire);
  // Reload: an empty magazine is full after the key's frame.
  ASSERT_TRUE(Hero().w);
  Hero().w->bullets_count = 0;
  Hero().w->bullets_balance = -1;
  Press(R);
  EXPECT_EQ(Hero().w->bullets_count, Hero().w->weapon->bullets_in_case);
  // Hero switch on press only.
  Key(SHIFT, true);
  EXPECT_EQ(P().current_uman_id, 1);
  Key(SHIFT, false);
  EXPECT_EQ(P().current_uman_id, 1);
  // Escape pauses on key down and resumes at the next.
  Press(ESC);
  EXPECT_EQ(r.L().condition, 1);
  Press(ESC);
  EXPECT_EQ(r.L().condition, 0);
}

TEST_F(GameKeys, UnsetBindingsTakeTheRecordsDefaultsAndTheFirstOfTwoActionsWins) {
  KCControls& k = Game::user->keyboard;
  k.fire = k.jump = 0;  // never set
  Key(CTRL, true);
  EXPECT_TRUE(Hero().fire);
  Key(CTRL, false);
  Key(SPACE, true);
  EXPECT_TRUE(Hero().jump);
  Key(SPACE, false);
  // A key bound to fire and jump only fires (order up, down, left, right, fire, jump, e, q, r).
  k.jump = CTRL;
  k.fire = CTRL;
  Key(CTRL, true);
  EXPECT_TRUE(Hero().fire);
  EXPECT_FALSE(Hero().jump);
  Key(CTRL, false);
  // Bound to action and switch, only the action runs.
  k.e = k.q = SHIFT;
  Press(SHIFT);
  EXPECT_TRUE(Pressed());
  EXPECT_EQ(P().current_uman_id, 0);
  // Escape bound to fire: its key down pauses and never fires; the key up releases fire.
  k.fire = ESC;
  Key(ESC, true);
  EXPECT_EQ(r.L().condition, 1);
  EXPECT_FALSE(Hero().fire);
  Key(ESC, false);
  EXPECT_FALSE(Hero().fire);
}

TEST_F(GameKeys, ThePadRecordDrivesTheHeroFirstMatchWinning) {
  int pad = r.H().PadAdded(4, 8);
  PadControls& k = Game::user->pad;
  for (const PadDevice& d : Input::Get().Pads())
    if (d.instance == pad) k.pad_id = d.id;
  k.up = "axis_1M";
  k.down = "axis_1P";
  k.left = "axis_0M";
  k.right = "axis_0P";
  k.fire = "button_0";
  k.jump = "button_1";
  k.r = "button_2";
  k.q = "button_3";
  k.e = "button_3";  // the switch comes first
  k.back = "button_5";
  Sys::hardInput->SetAllControllers(false);
  auto step = [&](const std::function<void()>& f) { r.Run(1, {RoundEvent::Call(0, f)}); };
  step([&] { r.H().PadAxis(pad, 0, 1); });
  EXPECT_EQ(Hero().h_move, 1);
  step([&] { r.H().PadAxis(pad, 0, -1); });  // across: right lets go, left holds
  EXPECT_EQ(Hero().h_move, -1);
  step([&] { r.H().PadAxis(pad, 0, 0); });
  EXPECT_EQ(Hero().h_move, 0);
  step([&] { r.H().PadAxis(pad, 1, -1); });
  EXPECT_EQ(Hero().v_move, -1);
  step([&] { r.H().PadAxis(pad, 1, 0); });
  step([&] { r.H().PadButton(pad, 0, true); });
  EXPECT_TRUE(Hero().fire);
  step([&] { r.H().PadButton(pad, 0, false); });
  EXPECT_FALSE(Hero().fire);
  step([&] { r.H().PadButton(pad, 1, true); });
  EXPECT_TRUE(Hero().jump);
  step([&] { r.H().PadButton(pad, 1, false); });
  step([&] { r.H().PadButton(pad, 3, true); });
  EXPECT_EQ(P().current_uman_id, 1);
  EXPECT_FALSE(Pressed());
  step([&] { r.H().PadButton(pad, 3, false); });
  step([&] { r.H().PadButton(pad, 5, true); });
  EXPECT_EQ(r.L().condition, 1);
}

TEST_F(GameKeys, ReplacingTheInputObjectLeavesTheHeroStanding) {
  Key(D, true);
  Key(CTRL, true);
  ASSERT_EQ(Hero().h_move, 1);
  Sys::hardInput->SetInputObject(std::make_shared<MainGameKB>());
  EXPECT_EQ(Hero().h_move, 0);
  EXPECT_FALSE(Hero().fire);
  r.Run(60);
  EXPECT_EQ(Hero().h_move, 0);
  EXPECT_NEAR(Hero().f_body->Velocity().x, 0, 0.5);  // it only coasts to a stop
}

TEST_F(GameKeys, TheColdStartChoosesTheMovementSetByTheFirstMovementKey) {
  struct Case {
    int first;
    unsigned left, right;
  } cases[] = {{39, 37, 39}, {102, 100, 102}, {68, 65, 68}};
  for (const Case& c : cases) {
    KCControls& k = Game::user->keyboard;
    k.Reset();
    Game::user->settings.cold_keyboard = true;
    P().SetPlayerControl();
    ASSERT_TRUE(Sys::hardInput->Current()->through_function);
    // The other actions work before any movement key.
    Key(CTRL, true);
    EXPECT_TRUE(Hero().fire);
    Key(CTRL, false);
    EXPECT_TRUE(Game::user->settings.cold_keyboard);
    // The key that chooses the set moves the hero at once.
    Key(int(c.first), true);
    EXPECT_EQ(Hero().h_move, 1) << c.first;
    EXPECT_FALSE(Game::user->settings.cold_keyboard);
    EXPECT_EQ(k.left, c.left);
    EXPECT_EQ(k.right, c.right);
    EXPECT_FALSE(Sys::hardInput->Current()->through_function);
    Key(int(c.first), false);
    EXPECT_EQ(Hero().h_move, 0);
  }
  // The arrows chosen, W A S D do nothing.
  Game::user->keyboard.ARR_c();
  Key(D, true);
  EXPECT_EQ(Hero().h_move, 0);
}

TEST_F(GameKeys, DeveloperKeysActOnlyInDeveloperMode) {
  Sys::DEBUG = false;
  for (int f = 112; f <= 123; ++f) Press(f);
  EXPECT_EQ(r.L().condition, 0);
  EXPECT_FALSE(P().godmode);
  EXPECT_GT(Hero().hp, 0);
  EXPECT_DOUBLE_EQ(Gh::MULT, 1);
  // A developer key bound to an action still does that action.
  Game::user->keyboard.fire = 120;
  Key(120, true);
  EXPECT_TRUE(Hero().fire);
  Key(120, false);
  Game::user->keyboard.fire = CTRL;

  Sys::DEBUG = true;
  UmanPtr hero = Game::uman->Hero(P().current_uman_id);
  int score = hero->score;
  Hero().hp = 1;
  Press(112);  // F1: the big bonus
  EXPECT_EQ(hero->score, score + Uman::RANK_STEP);
  EXPECT_EQ(Hero().hp, Hero().hp_basic);
  Press(122);  // F11
  EXPECT_TRUE(P().godmode);
  EXPECT_TRUE(r.Has("[MainGameKB] GodMode: true"));
  Hero().hp = 3;
  r.Run(1);
  EXPECT_EQ(Hero().hp, Hero().hp_basic);
  Press(122);
  EXPECT_TRUE(r.Has("[MainGameKB] GodMode: false"));
  Press(113);  // F2
  EXPECT_TRUE(r.Round().fzx->debug);
  Press(118);  // F7: the room map pauses the round
  EXPECT_EQ(r.L().condition, 1);
  r.L().BackButton();
  EXPECT_EQ(r.L().condition, 0);
  Press(121);  // F10
  EXPECT_DOUBLE_EQ(Gh::MULT, 0.2);
  Press(120);  // F9: dead at the player logic's next frame
  r.Run(1);
  EXPECT_FALSE(P().mainunit);
  EXPECT_EQ(Game::uman->Active(), 2);
  Press(119);  // F8
  EXPECT_EQ(r.L().condition, 2);
}

TEST_F(GameKeys, F12WinsAndF5RestartsTheRound) {
  Sys::DEBUG = true;
  const int runs = Game::user->profile->mapplayed;  // one more at every run of the round
  Press(116);
  EXPECT_EQ(Game::user->profile->mapplayed, runs + 1);
  EXPECT_TRUE(P().mainunit);
  Press(123);
  EXPECT_EQ(r.L().condition, 2);
}

namespace {
// Pixels of the statistics' exact tint in the top-left corner of the last frame.
int StatsPixels() {
  Picture frame = App::Get().ReadFrame();
  int n = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 200; ++x) n += (frame.GetPixel32(x, y) & 0xFFFFFF) == 0xFFFF00;
  return n;
}
}  // namespace

TEST(GameKeysView, F4ShowsAndHidesTheDisplaysStatisticsOnScreen) {
  RoundRun::Options o;
  o.with_view = true;
  RoundRun r(o);
  r.Start(Floor());
  const bool debug = Sys::DEBUG;
  Sys::DEBUG = true;
  auto press = [&](int code) { r.Run(1, {RoundEvent::Down(0, code)}), r.Run(1, {RoundEvent::Up(0, code)}); };
  r.Run(5);
  ASSERT_TRUE(Sys::screen && Sys::screen->gpu);
  EXPECT_EQ(StatsPixels(), 0);
  press(115);
  r.Run(70);  // more than a second of frames: the rate is counted
  EXPECT_TRUE(Sys::screen->gpu->StatsShown());
  EXPECT_GT(StatsPixels(), 40);
  const std::string text = Sys::screen->gpu->StatsText();
  EXPECT_EQ(text.rfind("FPS ", 0), 0u) << text;
  EXPECT_EQ(text.find("FPS 0 "), std::string::npos) << text;
  EXPECT_EQ(text.find("DRAWS 0 "), std::string::npos) << text;
  press(115);
  r.Run(1);
  EXPECT_FALSE(Sys::screen->gpu->StatsShown());
  EXPECT_EQ(StatsPixels(), 0);
  Sys::DEBUG = debug;
}
