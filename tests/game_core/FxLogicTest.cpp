/*
 * Checks how many debris chips are made, how they start, and how they move and vanish. Each test
 * starts a round first. The counting tests then call a separate FxLogic and look at its chips list
 * straight away, while the motion tests use the round's own fx_logic and let frames run. The water
 * level and the user's settings are shared state outside FxLogic, so a test sets the values it
 * depends on before it adds chips.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "amap/Materials.h"
#include "amap/Unit.h"
#include "game_core/FxLogic.h"
#include "game_core/Gh.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/screen/fxsfield/Chip.h"
#include "parts/fx/Particle.h"
#include "platform/physics/PhysBody.h"
#include "playerdata/User.h"
#include "support/MapText.h"
#include "support/RoundRun.h"
#include "Game.h"

namespace {
std::string FxFloor() {
  MapText m;
  auto& main = m.Room("main");
  for (int x = -4; x < 20; ++x) main.Tile(4, x, 8, "wls.steel");
  return m.Text();
}

// Chips told apart by what they carry: sparks are light (mass below 1), meat bleeds, halo rises.
struct Counted {
  // The tests for these counts are independent, so one chip can raise several of them and they
  // need not add up to the total.
  int total = 0, light = 0, bleeding = 0, rising = 0;
  // Memberwise equality lets one EXPECT_EQ check a whole table row.
  bool operator==(const Counted&) const = default;
};
Counted Count(const FxLogic& fx) {
  Counted c;
  for (const auto& chip : fx.chips) {
    ++c.total;
    if (chip->mass < 1) ++c.light;
    if (chip->move_type == Particle::MOVE_BLOOD) ++c.bleeding;
    if (chip->move_type == Particle::MOVE_UP) ++c.rising;
  }
  return c;
}
// The test library prints values through this operator, so a failed row shows named counts.
std::ostream& operator<<(std::ostream& o, const Counted& c) {
  return o << c.total << " chips, " << c.light << " light, " << c.bleeding << " bleeding, " << c.rising << " rising";
}
}  // namespace

TEST(FxLogic, DebrisByMaterialTable) {
  RoundRun r;
  r.Start(FxFloor());
  struct Case {
    const char* what;
    int material;
    double power;
    int block;
    // Expected counts in the order total, light, bleeding, rising. Meat of power 3 gives {4, 0, 2,
    // 0}: four chips, two of them bleeding. More power need not add many chips: steel goes from
    // four at power 3 to five at power 9, with two light ones in both.
    Counted chips;
  } cases[] = {
      {"meat 3", Materials::MEAT, 3, 0, {4, 0, 2, 0}},
      {"meat 9 is capped at 5", Materials::MEAT, 9, 0, {6, 0, 3, 0}},
      {"wood 3", Materials::WOOD, 3, 0, {3, 0, 0, 0}},
      {"wood 2.5 is cut to 2", Materials::WOOD, 2.5, 0, {2, 0, 0, 0}},
      {"steel 3", Materials::STEEL, 3, 0, {4, 2, 0, 0}},
      {"steel 9", Materials::STEEL, 9, 0, {5, 2, 0, 0}},
      {"stone 3", Materials::STONE, 3, 0, {4, 1, 0, 0}},
      {"stone 5", Materials::STONE, 5, 0, {5, 1, 0, 0}},
      {"dirt 2", Materials::DIRT, 2, 0, {2, 0, 0, 0}},
      {"no material 2", -1, 2, 0, {2, 0, 0, 0}},
      {"stone 2 with a block kind", Materials::STONE, 2, Particle::HALO, {5, 3, 0, 2}},
      {"power 0", Materials::WOOD, 0, 0, {0, 0, 0, 0}},
      {"negative power", Materials::MEAT, -20, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // A new object for each row, so that chips from earlier rows are not counted.
    FxLogic fx;
    fx.Chipper(1, 2, 50, 50, c.power, c.material, c.block);
    EXPECT_EQ(Count(fx), c.chips) << c.what;
  }
  // With light effects off a call adds at most 3 chips of a kind; with particles off none at all.
  Game::user->settings.light_fx = false;
  FxLogic few;
  // Meat makes two kinds of chip, so the limit of 3 applies twice and gives 6; wood makes one kind
  // and stops at 3.
  few.Chipper(1, 2, 50, 50, 5, Materials::MEAT);
  EXPECT_EQ(Count(few).total, 6);
  few.chips.clear();
  few.Chipper(1, 2, 50, 50, 5, Materials::WOOD);
  EXPECT_EQ(Count(few).total, 3);
  Game::user->settings.particles = false;
  FxLogic none;
  // AddChipRound and AddChip are also called directly, so the setting has to hold for them and not
  // just for Chipper.
  none.Chipper(1, 2, 50, 50, 5, Materials::MEAT);
  none.AddChipRound(50, 50, Particle::SPARKS, 3, 4);
  none.AddChip(2, Particle::WOOD, 50, 50, 0, 3);
  EXPECT_TRUE(none.chips.empty());
}

TEST(FxLogic, ChipsFlyWithinHalfATurnAtACappedSpeedAndRoundCallsMakeOneMore) {
  RoundRun r;
  r.Start(FxFloor());
  FxLogic fx;
  // A count of 0 still gives one chip, and 5 gives six.
  fx.AddChipRound(10, 20, Particle::WOOD, 0, 4);
  EXPECT_EQ(fx.chips.size(), 1u);
  fx.chips.clear();
  fx.AddChipRound(10, 20, Particle::WOOD, 5, 4);
  EXPECT_EQ(fx.chips.size(), 6u);
  fx.chips.clear();
  fx.AddChip(40, Particle::WOOD, 10, 20, M_PI / 2, 100);  // 7 at most; the length counts as 10
  ASSERT_EQ(fx.chips.size(), 7u);
  for (const auto& c : fx.chips) {
    // The y axis points down, so an angle of pi / 2 is straight down and the range from 0 to pi
    // means that no chip starts upward.
    double speed = std::hypot(c->vec.x, c->vec.y), dir = std::atan2(c->vec.y, c->vec.x);
    EXPECT_GE(speed, 3);
    EXPECT_LT(speed, 3.6);
    EXPECT_GE(dir, -1e-9);  // within half a turn around straight down
    EXPECT_LE(dir, M_PI + 1e-9);
    EXPECT_EQ(c->x, 10);
    EXPECT_EQ(c->y, 20);
    EXPECT_GE(c->life, 0.5);
    EXPECT_LT(c->life, 2.5);
  }
  fx.chips.clear();
  // An unknown kind adds nothing; no default chip takes its place.
  fx.AddChip(1, 99, 0, 0, 0, 1);  // no such particle kind
  EXPECT_TRUE(fx.chips.empty());
}

TEST(FxLogic, DeathDebrisFollowsTheBodySize) {
  RoundRun r;
  r.Start(FxFloor());
  // The count does not simply grow with the size: 34 x 34 gives 30 chips but 40 x 40 only 21, and
  // even a 1 x 1 body gives two.
  struct Case {
    double w, h;
    size_t chips;  // one wood chip per Chipper call of power 1
  } cases[] = {{40, 40, 21}, {10, 8, 3}, {1, 1, 2}, {16, 16, 8}, {34, 34, 30}};
  for (const Case& c : cases) {
    FxLogic fx;
    Unit u("", 0, 0, 0, 1, false);
    u.f_body = PhysBody::Make(BodyKind::DYNAMIC);
    // The box is centred on the body's origin, so the position set next is the middle of the body,
    // where each chip has to start.
    u.f_body->AddBox({-c.w / 2, -c.h / 2, c.w, c.h});
    u.f_body->SetPosition({100, 60});
    fx.OnsDeath(u, Materials::WOOD);
    EXPECT_EQ(fx.chips.size(), c.chips) << c.w << " x " << c.h;
    for (const auto& chip : fx.chips) {
      EXPECT_EQ(chip->x, 100);
      EXPECT_EQ(chip->y, 60);
    }
  }
  FxLogic fx;
  Unit bodiless("", 0, 0, 0, 1, false);
  // A unit without a body has no size or place to take debris from, so the call must return
  // without adding any.
  fx.OnsDeath(bodiless, Materials::MEAT);
  EXPECT_TRUE(fx.chips.empty());
}

namespace {
// The fall of light particles as the room's gravity (9.8 down) gives it at 60 frames a second.
constexpr double LIGHT_FALL = 588.0 / 60 * 0.02;

struct ChipRound {
  RoundRun r;
  ChipRound() { r.Start(FxFloor()); }
  FxLogic& Fx() { return *r.L().fx_logic; }
  // Adds one chip and replaces its starting life and speed with fixed values, so that its path can
  // be calculated. A life of 100 keeps it from dying of age during the motion tests. The new chip
  // is read from the back of the list.
  std::shared_ptr<Chip> Add(int kind, double x, double y) {
    Fx().AddChip(1, kind, x, y, M_PI / 2, 0);
    auto c = Fx().chips.back();
    c->life = 100;
    c->vec = {0, 0};
    return c;
  }
  bool Has(const std::shared_ptr<Chip>& c) {
    return std::find(Fx().chips.begin(), Fx().chips.end(), c) != Fx().chips.end();
  }
  void Frames(int n) {
    // Runs one frame at a time because the event fires only at frame 0 of a run. It sets the light
    // gravity again for each frame, to 588 / 60 * 0.02 = 0.196, the value the tests calculate
    // with.
    for (int i = 0; i < n; ++i) r.Run(1, {RoundEvent::Call(0, [this] { r.Round().fzx->light_gravy = {0, LIGHT_FALL}; })});
  }
};
}  // namespace

TEST(FxLogic, AMeatChipFallingIntoWaterFloatsUpToTheLineAndStays) {
  ChipRound t;
  Gh::WATER = 100;
  auto meat = t.Add(Particle::MEAT, 50, 95);
  // Starting 5 px above the line and moving down at 2, the chip is under water within four frames.
  meat->vec = {1, 2};
  t.Frames(4);
  EXPECT_EQ(meat->move_type, Particle::MOVE_IN_WATER);
  EXPECT_GT(meat->y, 100);
  t.Frames(120);
  EXPECT_LE(meat->y, 100);
  // It comes to rest within one step of the line, between 100 - 0.196 = 99.804 and 100.
  EXPECT_GT(meat->y, 100 - LIGHT_FALL - 1e-9);
  const double x = meat->x, y = meat->y;
  t.Frames(10);
  EXPECT_EQ(meat->y, y);  // at the line it stays
  // The sideways speed it was given must have stopped acting as well.
  EXPECT_EQ(meat->x, x);
  EXPECT_TRUE(t.Has(meat));
}

TEST(FxLogic, ABubbleGoesAtTheWaterLineOrWithoutWaterNearTheTop) {
  ChipRound t;
  Gh::WATER = 100;
  auto bubble = t.Add(Particle::BUBLS, 50, 110);
  // A bubble's rise per frame is scaled by its own mass, so the expected frame count is derived
  // from the chip and not fixed.
  const double rise = LIGHT_FALL * bubble->mass;
  int frames = 0;
  // The limit of 400 frames makes a bubble that never vanishes fail the test instead of hanging
  // it.
  while (t.Has(bubble) && frames < 400) {
    const double before = bubble->y;
    t.Frames(1);
    ++frames;
    if (t.Has(bubble)) EXPECT_NEAR(bubble->y, before - rise, 1e-9);
    else EXPECT_LE(before, 102);  // gone in the first frame in which it is at most 2 px below the line
  }
  // The bubble has 8 px to rise before it is close enough, and one more frame then removes it. A
  // rise of 0.15 would take 54 frames, plus 1, so 55.
  EXPECT_EQ(frames, int(std::ceil((110 - 102) / rise)) + 1);
  // A level of 0 means no water, so this bubble has to vanish near the top of the room, starting
  // from y 3.
  Gh::WATER = 0;
  auto dry = t.Add(Particle::BUBLS, 50, 3);
  t.Frames(8);
  EXPECT_FALSE(t.Has(dry));
  // Every chip dies of age.
  auto old = t.Add(Particle::WOOD, 50, 50);
  // At 60 frames a second 0.05 s is three frames, so the chip must still be there after the first
  // three.
  old->life = 0.05;
  t.Frames(3);
  EXPECT_TRUE(t.Has(old));
  t.Frames(3);  // taken off once its life is below 0 at the start of a frame
  EXPECT_FALSE(t.Has(old));
}
