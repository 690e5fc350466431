/*
 * Checks the heads-up display from single bars and digit cells up to the whole board in a running
 * round. The bar and digit tables need no round; the other tests use the Hud fixture, which starts
 * one for each test. There the state of the units is changed first, and then either a frame is
 * run, so that the round passes the values on, or a piece is called directly with chosen values.
 * Pictures are recognised by their region in the atlas or by pixels read from the screen.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/gui/DaddyGui.h"
#include "game_core/gui/DataBOard.h"
#include "game_core/gui/HeadLine.h"
#include "game_core/gui/MainBar.h"
#include "game_core/gui/star/Ammory.h"
#include "game_core/gui/star/HeadIcon.h"
#include "game_core/gui/star/SlideBar.h"
#include "game_core/gui/star/TouchInputs.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/FieldWeapon.h"
#include "playerdata/User.h"
#include "sys/Display.h"
#include "sys/GpuStage.h"
#include "sys/Pixmage.h"
#include "sys/ScreenGame.h"
#include "sys/TextureAtlas.h"
#include "game_core/gui/GuiRound.h"

namespace {
std::string Yard() {
  MapText m;
  gui_test::Floor(m).Unit("jeep", 300, 110);
  return m.Text();
}

// Whether an atlas image shows the atlas picture of that name.
bool Shows(const Image& img, const std::string& name) {
  const TextureAtlas* a = TextureAtlas::Current();
  const TextureAtlas::Region* r = a ? a->Find(name) : nullptr;
  // An unknown name or an image without a texture counts as not shown, so a missing picture fails
  // the test instead of crashing it.
  if (!r || !img.texture) return false;
  IntRect got = img.Region();
  return got.x == r->rect.x && got.y == r->rect.y && got.width == r->rect.width && got.height == r->rect.height;
}

// Turns cells back into picture names by trying the regions of the atlas on each one. Only the two
// digit sets are considered, and a cell that shows neither gives "?". With cells to name, an atlas
// must be current.
std::vector<std::string> Names(const std::vector<std::shared_ptr<Pixmage>>& cells) {
  std::vector<std::string> out;
  const TextureAtlas* a = TextureAtlas::Current();
  for (const auto& c : cells) {
    std::string found = "?";
    for (const auto& [n, r] : a->regions)
      if (Shows(*c, n) && (n.rfind("gdig_", 0) == 0 || n.rfind("gsml_", 0) == 0)) found = n;
    out.push_back(found);
  }
  return out;
}

// The accessors look their object up on each call, because a room switch replaces the board and
// its bars. A reference kept from before a switch would point at the old ones.
class Hud : public ::testing::Test {
 protected:
  RoundRun r{RoundRun::Options{true}};
  void SetUp() override { gui_test::Start(r, Yard()); }
  DataBOard& Board() { return *r.Round().gui->dataBoard; }
  MainBar& Bar() { return *Board().mainBar; }
  PlayerLogic& P() { return *r.L().player_logic; }
  Unit& Hero() { return *P().mainunit; }
  // The screen pixel in the middle of a board pixel.
  uint32_t BoardPixel(double bx, double by) {
    const double s = Game::screen->gui_scale;
    // The half aims at the middle of the scaled pixel, away from its edges: at scale 3, board
    // pixel 40 covers screen pixels 120 to 122 and this reads 121.
    return r.H().ReadPixel(int((bx + 0.5) * s), int((by + 0.5) * s));
  }
};
}  // namespace

TEST(HudBars, FractionsAreHeldToZeroToOneAndWhatIsNoNumberIsEmpty) {
  struct Case {
    double f;
    double scale;
  } cases[] = {{1, 47},   {0.5, 23.5}, {0.123, 5.8},  {0, 0}, {-0.5, 0}, {1.7, 47},
               {NAN, 0},  {INFINITY, 0}, {-INFINITY, 0}};
  // The scale is the fraction times the full width, rounded to tenths: 0.123 of 47 is 5.781 and
  // becomes 5.8. Too large a fraction fills the bar, but infinity counts as no number and empties
  // it.
  for (const Case& c : cases) {
    SlideBar bar("ghealthbar", 47);
    bar.Chek(c.f);
    EXPECT_DOUBLE_EQ(bar.scale_x, c.scale) << c.f;
    EXPECT_TRUE(bar.Shown() >= 0 && bar.Shown() <= 1) << c.f;
  }
  // A bar is rescaled only for a new fraction: a scale changed by hand stays while the fraction does.
  SlideBar bar("gflybar", 27);
  bar.Chek(0.5);
  // 99 serves as a marker that any rescaling would overwrite.
  bar.scale_x = 99;
  bar.Chek(0.5);
  EXPECT_EQ(bar.scale_x, 99);
  bar.Chek(NAN);
  // NaN is unequal even to itself, so comparing the raw fraction with the last one would see a
  // change on each call.
  bar.scale_x = 99;
  bar.Chek(NAN);  // not a number is the empty bar, the same value every frame
  EXPECT_EQ(bar.scale_x, 99);
}

TEST(HudDigits, EveryCountTheRoundCanReachHasItsCells) {
  struct Case {
    int n;
    std::vector<std::string> cells;
  } clip[] = {
      {0, {"gdig_n", "gdig_n", "gdig_n"}},   {9, {"gdig_n", "gdig_n", "gdig_9"}},
      {10, {"gdig_n", "gdig_1", "gdig_0"}},  {507, {"gdig_5", "gdig_0", "gdig_7"}},
      {-3, {"gdig_n", "gdig_n", "gdig_n"}},  {1000, {"gdig_9", "gdig_9", "gdig_9"}},
      {INT_MAX, {"gdig_9", "gdig_9", "gdig_9"}},
  };
  // Clip digits stand to the right with blanks before them, but a zero inside a number is drawn,
  // as in 507. Zero and below leave all cells blank, and counts above 999 show 999.
  for (const Case& c : clip) EXPECT_EQ(Ammory::ClipCells(c.n), c.cells) << c.n;
  Case spare[] = {
      {-1, {"gsml_z", "gsml_z", "gsml_z"}},     {0, {"gsml_z", "gsml_z", "gsml_0"}},
      {7, {"gsml_z", "gsml_z", "gsml_7"}},      {45, {"gsml_z", "gsml_4", "gsml_5"}},
      {999, {"gsml_9", "gsml_9", "gsml_9"}},    {1000, {"gsml_z", "gsml_1", "gsml_k"}},
      {1001, {"gsml_z", "gsml_2", "gsml_k"}},   {1500, {"gsml_z", "gsml_2", "gsml_k"}},
      {2000, {"gsml_z", "gsml_2", "gsml_k"}},   {9000, {"gsml_z", "gsml_9", "gsml_k"}},
      {9001, {"gsml_1", "gsml_0", "gsml_k"}},   {45678, {"gsml_4", "gsml_6", "gsml_k"}},
      {99000, {"gsml_9", "gsml_9", "gsml_k"}},  {INT_MAX, {"gsml_9", "gsml_9", "gsml_k"}},
  };
  // Here zero is drawn and only negative counts are blank. From 1000 on the cells show thousands,
  // rounded up and capped at 99: 1001 gives 2k and 9001 gives 10k. INT_MAX also catches a rounding
  // that adds before it divides, which would overflow.
  for (const Case& c : spare) EXPECT_EQ(Ammory::SpareCells(c.n), c.cells) << c.n;
}

TEST_F(Hud, TheCellsFollowTheGunEvenWhenClipAndMagazineKeepTheirSum) {
  Ammory& a = *Bar().ammory;
  // The first count fills the clip cells and the third the spare cells. The first two add up to 30
  // here and again in the next call, so a change check on their sum alone would keep the old
  // digits.
  a.Frame(10, 20, 7);
  EXPECT_EQ(Names(a.clip), (std::vector<std::string>{"gdig_n", "gdig_1", "gdig_0"}));
  EXPECT_EQ(Names(a.spare), (std::vector<std::string>{"gsml_z", "gsml_z", "gsml_7"}));
  a.Frame(20, 10, 7);  // another gun, the same sum
  EXPECT_EQ(Names(a.clip), (std::vector<std::string>{"gdig_n", "gdig_2", "gdig_0"}));
  a.Frame(20, 10, 9500);
  EXPECT_EQ(Names(a.spare), (std::vector<std::string>{"gsml_1", "gsml_0", "gsml_k"}));
  a.Frame(0, 0, -1);
  EXPECT_EQ(Names(a.clip), (std::vector<std::string>{"gdig_n", "gdig_n", "gdig_n"}));
  EXPECT_EQ(Names(a.spare), (std::vector<std::string>{"gsml_z", "gsml_z", "gsml_z"}));
}

TEST_F(Hud, TheMainBarShowsTheControlledUnitFrameByFrame) {
  MainBar& bar = Bar();
  ASSERT_TRUE(bar.HERE);
  Unit& u = Hero();
  u.hp = u.hp_basic / 2;
  u.jet = 0;  // no jetpack
  u.w = std::make_shared<FieldWeapon>("lgun");
  FieldWeapon& w = *u.w;
  w.bullets_count = w.weapon->bullets_in_case / 2;
  // Without a reload time the bar shows the bullets left in the magazine, not the progress of a
  // reload.
  w.reload_time = 0;
  r.Run(1);
  EXPECT_DOUBLE_EQ(bar.health->scale_x, 23.5);
  EXPECT_DOUBLE_EQ(bar.jetpack->scale_x, 0);
  EXPECT_NEAR(bar.ammo->Shown(), 0.5, 0.06);
  EXPECT_DOUBLE_EQ(bar.air->scale_x, 27);
  EXPECT_EQ(bar.no_air, nullptr);
  // A reload fills the bar with its progress.
  w.reload_time = 2;
  // hold_fire is the time still to wait: (2 - 1.5) / 2 gives a quarter of the bar. The 15 passed
  // below is half of the full 30, so the air bar of 27 shrinks to 13.5.
  w.hold_fire = 1.5;
  bar.FramePlayer(u, 15, false);
  EXPECT_DOUBLE_EQ(bar.ammo->Shown(), 0.25);
  EXPECT_DOUBLE_EQ(bar.air->scale_x, 13.5);
  ASSERT_NE(bar.no_air, nullptr);
  EXPECT_TRUE(Shows(*bar.no_air, "gicn_oxy"));
  EXPECT_EQ(bar.no_air->x, 33);
  EXPECT_EQ(bar.no_air->y, 12);
  // Holding the old icon keeps its address from being reused, so equal pointers below do mean the
  // same object.
  auto icon = bar.no_air;
  bar.FramePlayer(u, 14, false);
  EXPECT_EQ(bar.no_air, icon);  // made once per change of the breathing state
  bar.FramePlayer(u, 14, true);
  EXPECT_EQ(bar.no_air, nullptr);
  // Unarmed: blank cells and an empty bar.
  u.w = nullptr;
  bar.FramePlayer(u, 30, true);
  EXPECT_DOUBLE_EQ(bar.ammo->scale_x, 0);
  EXPECT_EQ(Names(bar.ammory->clip), (std::vector<std::string>{"gdig_n", "gdig_n", "gdig_n"}));
  // Nobody controlled: the pieces go, and come back with the next controlled frame.
  P().mainunit = nullptr;
  r.Run(1);
  EXPECT_FALSE(bar.HERE);
  EXPECT_EQ(bar.NumChildren(), 0);
  bar.FramePlayer(u, 30, true);
  EXPECT_TRUE(bar.HERE);
  EXPECT_TRUE(Shows(*bar.back, "gbarback"));
}

TEST_F(Hud, TheHealthBarIsDrawnAtTheGuiScaleAndShrinksWithTheHitPoints) {
  const uint32_t red = 0xFFCE2622, track = 0xFF461416;  // row 2 of the bar; the empty track
  r.Run(1);
  EXPECT_EQ(BoardPixel(40, 3), red);
  EXPECT_EQ(BoardPixel(2, 3), red);
  // A quarter of the bar still covers pixel 2 but no longer reaches pixel 40, so one shows red and
  // the other the track.
  Hero().hp = Hero().hp_basic * 0.25;
  r.Run(2);
  EXPECT_EQ(BoardPixel(40, 3), track);
  EXPECT_EQ(BoardPixel(2, 3), red);
  // Paused, the board is invisible.
  r.L().Pause(true);
  r.Run(1);
  EXPECT_NE(BoardPixel(2, 3), red);
}

TEST_F(Hud, TheHeadsRowMarksTheControlledTheWaitingAndTheDeadHeroes) {
  ASSERT_EQ(Game::uman->umanity.size(), 3u);
  const int me = P().current_uman_id;
  // Stepping on by one and two modulo three gives the two other heroes, whichever one is
  // controlled.
  const int other = (me + 1) % 3, gone = (me + 2) % 3;
  UmanPtr waiting = Game::uman->Hero(other);
  ASSERT_TRUE(waiting && waiting->unit);
  // 46 of 100 is rounded to tenths, so the strip below is expected at 0.5.
  waiting->unit->hp = 46;
  waiting->unit->hp_basic = 100;
  Game::uman->Hero(gone)->live = false;
  HeadLine& row = *Board().headline;
  // Brings the icons up to date with the heroes, so it must follow each change made by hand. The
  // icons are then fetched from the row again.
  row.Shaker();
  ASSERT_EQ(row.icons.size(), 3u);
  HeadIcon& mine = *row.icons[size_t(me)];
  EXPECT_TRUE(Shows(*mine.slot, "gchosen"));
  EXPECT_EQ(mine.strip, nullptr);
  ASSERT_NE(mine.head, nullptr);
  EXPECT_TRUE(Shows(*mine.head, "u" + Hero().name + "_" + std::to_string(Hero().skin) + "_head"));
  EXPECT_EQ(mine.head->x, 1);
  EXPECT_EQ(mine.head->y, 2);
  HeadIcon& wait = *row.icons[size_t(other)];
  EXPECT_TRUE(Shows(*wait.slot, "gwaiter"));
  ASSERT_NE(wait.strip, nullptr);
  EXPECT_DOUBLE_EQ(wait.strip->scale_x, 0.5);
  // The place follows the hero's index, 16 units apart, so a dead hero keeps its slot in the row.
  EXPECT_EQ(wait.x, 16 * other);
  HeadIcon& dead = *row.icons[size_t(gone)];
  EXPECT_TRUE(Shows(*dead.slot, "gdeadhead"));
  EXPECT_EQ(dead.head, nullptr);
  EXPECT_EQ(dead.NumChildren(), 1);
  // 44 of 100 rounds to 0.4; a zero full value is an empty strip.
  waiting->unit->hp = 44;
  row.Shaker();
  EXPECT_DOUBLE_EQ(row.icons[size_t(other)]->strip->scale_x, 0.4);
  waiting->unit->hp_basic = 0;
  row.Shaker();
  EXPECT_DOUBLE_EQ(row.icons[size_t(other)]->strip->scale_x, 0);
  // The row stands centred across the GUI width.
  const double w = row.LocalBounds().width;
  // Adding a half before floor rounds to the nearest whole unit, so an odd width does not leave
  // the row at a fraction.
  EXPECT_EQ(row.x, std::floor(Game::screen->gui_width / 2 - w / 2 + 0.5));
  EXPECT_EQ(row.y, 0);
}

TEST_F(Hud, EveryRoomBringsANewBoardAndControlsAboveItOnTheGpuLayer) {
  DaddyGui& gui = *r.Round().gui;
  // These shared pointers keep the old board and controls alive past the switch, so that they can
  // be compared and asked whether they have left the stage.
  auto old_board = gui.dataBoard;
  auto old_controls = gui.Controls();
  r.Round().SwitchRoom("cave", 0, 0);
  EXPECT_NE(gui.dataBoard, old_board);
  EXPECT_NE(gui.Controls(), old_controls);
  EXPECT_FALSE(old_board->OnStage());
  EXPECT_FALSE(old_controls->OnStage());
  GpuStage& gpu = *Sys::screen->str;
  EXPECT_EQ(gui.dataBoard->Parent(), &gpu);
  // A higher child index lies above a lower one in the same parent.
  EXPECT_GT(gpu.GetChildIndex(gui.Controls().get()), gpu.GetChildIndex(gui.dataBoard.get()));
  EXPECT_DOUBLE_EQ(gui.dataBoard->scale_x, Game::screen->gui_scale);
  EXPECT_FALSE(gui.dataBoard->touchable);
  EXPECT_TRUE(r.Has("[DaddyGui] Gpu input is coming up"));
  // A room entered while the round is over keeps the HUD hidden.
  r.L().EndRound();
  r.Round().SwitchRoom("main", 100, 110);
  EXPECT_EQ(gui.dataBoard->alpha, 0);
  EXPECT_EQ(gui.Controls()->alpha, 0);
  EXPECT_FALSE(gui.Controls()->touchable);
}
