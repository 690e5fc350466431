#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/Behaviour.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/IQReader.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/UnitsLogic.h"
#include "platform/physics/PhysBody.h"
#include "support/MapText.h"
#include "support/RoundRun.h"
#include "sys/RoundRandom.h"

namespace {
// A floor (row 8, its top at y 128) from x -64 to 640 with a wall block at column 20 (x 320 to 336) on
// it, a ledge: the floor ends at x 448 and a lower floor (row 12) goes on from there; a cave.
std::string Yard() {
  MapText m;
  auto& main = m.Room("main");
  for (int x = -4; x < 28; ++x) main.Tile(4, x, 8, "wls.steel");
  for (int x = 28; x < 44; ++x) main.Tile(4, x, 12, "wls.steel");
  main.Tile(4, 20, 6, "wls.steel").Tile(4, 20, 7, "wls.steel");
  m.Room("cave").Unit("zombie", 0, 0).Unit("button", 0, 0).Unit("susolder", 0, 0);
  return m.Text();
}

class Brains : public ::testing::Test {
 protected:
  RoundRun r;
  void SetUp() override {
    r.Start(Yard());
    r.Run(2);
  }
  std::vector<UnitPtr>& List() { return r.Round().map->room->units; }
  IQReader& Iq() { return *r.L().units_logic->iq; }
  UnitPtr Add(const std::string& name, double x, double y) {
    const size_t n = List().size();
    r.L().units_logic->AddUnitLIST(name, x, y, 0);
    EXPECT_EQ(List().size(), n + 1) << name;
    return List().back();
  }
  Unit& Hero() { return *r.L().player_logic->mainunit; }
  // The hero standing at a point of the main room (the camera and the view sensor follow it).
  void HeroAt(double x, double y) {
    r.Round().SwitchRoom("main", int(x), int(y));
    r.Run(1);
  }
  static double OnFloor(const Unit& u) { return 128 - u.height / 2.0; }
  // One brain step of a unit with the controlled unit where it is now.
  void Step(Unit& u) {
    Iq().TechFrame();
    Iq().Frame(u);
  }
  static void Put(Unit& u, double x, double y) {
    u.f_body->SetPosition({x, y});
    u.f_body->SetVelocity({});
    u.x = x;
    u.y = y;
  }
};
}  // namespace

TEST(BehaviourCodes, EveryWordOfTheDataInAnyCaseAndNothingElse) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"walker", 101},        {"WALKER", 101},           {"Tourelle", 105},         {"solder", 117},
      {"railgun", 103},       {"platform", 1031},        {"piston", 108},           {"elevator", 110},
      {"elevator_button", 114}, {"regular_button", 113}, {"witch", 116},            {"gorvat", 118},
      {"vorbekgrib", 120},    {"broken", 50},            {"tourelle_quite", 106},   {"artgun", 119},
      {"", 0},                {"walkr", 0},              {" walker", 0},            {"railmove ", 0}};
  for (const auto& [word, code] : cases) EXPECT_EQ(Behaviour::CodeOf(word), code) << "\"" << word << "\"";
}

TEST_F(Brains, PlacedUnitsTakeTheirCodeAndFirstTimerFromTheirWord) {
  RoundRandom::Seed(7);
  for (int i = 0; i < 20; ++i) {
    UnitPtr z = Add("zombie", 100 + i, 100);
    EXPECT_EQ(z->iq, Behaviour::WALKER);
    EXPECT_GE(z->iq_timer, 0);
    EXPECT_LT(z->iq_timer, 4);
    UnitPtr s = Add("susolder", 100 + i, 60);
    EXPECT_EQ(s->iq, Behaviour::SOLDER);
    EXPECT_GE(s->iq_timer, 1);
    EXPECT_LT(s->iq_timer, 3);
  }
  UnitPtr b = Add("button", 50, 100);
  EXPECT_EQ(b->iq, Behaviour::REGULAR_BUTTON);
  EXPECT_EQ(b->iq_timer, 0);
  // A misspelt word gives no brain, and the unit stands without error.
  b->behaviour = "regular_buton";
  Behaviour::SetUnitBehaviour(*b);
  EXPECT_EQ(b->iq, 0);
  r.Run(10);
  EXPECT_EQ(b->iq, 0);
}

TEST_F(Brains, AWalkerSeesOnlyAheadNearAndLevelAndOnlyOnScreen) {
  HeroAt(200, 100);
  r.Run(120);  // the camera settles on the hero
  const double hx = Hero().f_body->Position().x, hy = Hero().f_body->Position().y;
  struct Case {
    double dx, dy;
    int facing;
    bool seen;
  };
  const std::vector<Case> cases = {{-100, 0, 1, true},  {100, 0, -1, true},  {-100, 0, -1, false},
                                   {100, 0, 1, false},  {159, 0, -1, true},  {161, 0, -1, false},
                                   {-50, 31, 1, true},  {-50, 33, 1, false}, {-50, -33, 1, false}};
  UnitPtr z = Add("zombie", hx - 100, 60);
  for (const Case& c : cases) {
    Put(*z, hx + c.dx, hy + c.dy);
    z->scale_x = c.facing;
    z->iq = Behaviour::WALKER;
    z->iq_timer = 0;
    Step(*z);
    EXPECT_EQ(z->iq, c.seen ? Behaviour::WALKER_HUNT : Behaviour::WALKER) << c.dx << " " << c.dy << " " << c.facing;
    EXPECT_DOUBLE_EQ(z->iq_timer, c.seen ? 3 : z->iq_timer);
    if (c.seen) {
      EXPECT_EQ(z->h_move, c.dx < 0 ? 1 : -1);
    }
  }
  // Not seen: it wanders for 2 to 4 s, standing or walking, and looks where it faces.
  Put(*z, hx - 100, hy);
  z->scale_x = -1;
  z->iq = Behaviour::WALKER;
  z->iq_timer = 0;
  RoundRandom::Seed(3);
  Step(*z);
  EXPECT_EQ(z->iq, Behaviour::WALKER);
  EXPECT_GE(z->iq_timer, 2);
  EXPECT_LT(z->iq_timer, 4);
  EXPECT_DOUBLE_EQ(z->view_dir, M_PI);
  // A walker off screen stops every 3 s and never looks, even with the player right before it.
  UnitPtr far = Add("zombie", hx + 2000, 60);
  far->scale_x = -1;
  far->iq_timer = 0;
  far->h_move = 1;
  Step(*far);
  EXPECT_EQ(far->iq, Behaviour::WALKER);
  EXPECT_DOUBLE_EQ(far->iq_timer, 3);
  EXPECT_EQ(far->h_move, 0);
}

TEST_F(Brains, AHunterRunsAtThePlayerTurnsWhenItPassesAndStopsAtWallsAndLedges) {
  HeroAt(100, 100);
  r.Run(30);
  UnitPtr z = Add("zombie", 250, 100);
  r.Run(20);
  z->scale_x = -1;
  z->iq = Behaviour::WALKER_HUNT;
  z->iq_timer = 3;
  z->f_body->SetVelocity({});
  const double start = std::fabs(z->f_body->Position().x - Hero().f_body->Position().x);
  r.Run(60);  // a second at a zombie's 30 px/s
  EXPECT_EQ(z->iq, Behaviour::WALKER_HUNT);
  EXPECT_LT(std::fabs(z->f_body->Position().x - Hero().f_body->Position().x), start - 20);
  EXPECT_EQ(z->scale_x, -1);
  // The hero jumps over to the other side: the hunter turns round after it.
  Put(Hero(), z->f_body->Position().x + 60, Hero().f_body->Position().y);
  r.Run(10);
  EXPECT_EQ(z->h_move, 1);
  EXPECT_EQ(z->scale_x, 1);
  // Close in it attacks (its melee gun reaches 4 px: within 20 px); its 3 s spent, it looks again as a walker.
  Put(Hero(), z->f_body->Position().x + 10, Hero().f_body->Position().y);
  Step(*z);
  EXPECT_TRUE(z->fire);
  z->iq_timer = 0.001;
  Step(*z);
  EXPECT_EQ(z->iq, Behaviour::WALKER);
  // A hunter chasing the hero past the wall block is held by it and keeps pushing toward the hero.
  Put(Hero(), 380, OnFloor(Hero()));
  Put(*z, 300, OnFloor(*z));
  z->iq = Behaviour::WALKER_HUNT;
  z->iq_timer = 3;
  r.Run(60);
  EXPECT_EQ(z->h_move, 1);
  EXPECT_LT(z->f_body->Position().x, 320);
  EXPECT_NEAR(z->f_body->Position().y, OnFloor(*z), 2);
  // Past a ledge it follows the hero down to the lower floor.
  Put(Hero(), 520, 192 - Hero().height / 2.0);
  Put(*z, 420, OnFloor(*z));
  z->iq = Behaviour::WALKER_HUNT;
  z->iq_timer = 3;
  r.Run(90);
  EXPECT_GT(z->f_body->Position().x, 448);
  EXPECT_GT(z->f_body->Position().y, 160);
  // Without a controlled unit a hunter goes back to patrolling at once.
  z->iq = Behaviour::WALKER_HUNT;
  z->iq_timer = 2;
  Iq().plr = false;
  Iq().Frame(*z);
  EXPECT_EQ(z->iq, Behaviour::WALKER);
  EXPECT_EQ(z->iq_timer, 0);
}

TEST_F(Brains, AWalkerHitFromBehindHuntsForTheRestOfItsTimer) {
  UnitPtr z = Add("zombie", 200, 100);
  z->iq_timer = 1.5;
  Iq().OnHit(*z);
  EXPECT_EQ(z->iq, Behaviour::WALKER_HUNT);
  EXPECT_EQ(z->iq_timer, 1.5);
  Iq().OnHit(*z);  // already hunting: nothing changes
  EXPECT_EQ(z->iq, Behaviour::WALKER_HUNT);
}

TEST_F(Brains, BrokenMachinesSmokeAndDecayOnScreenOnly) {
  HeroAt(100, 100);
  UnitPtr near = Add("zombie", 150, 100), far = Add("zombie", 3000, 100);
  for (const UnitPtr& u : {near, far}) {
    u->iq = Behaviour::BROKEN;
    u->iq_timer = 0;
    u->motion_id = 0;
  }
  const double hp_near = near->hp, hp_far = far->hp;
  r.Run(600);  // ten seconds: a step every 0 to 3 s
  EXPECT_LT(near->hp, hp_near - 4);
  EXPECT_EQ(std::fmod(hp_near - near->hp, 2), 0);
  EXPECT_EQ(far->hp, hp_far);
  EXPECT_LE(near->iq_timer, 3);
}

TEST_F(Brains, ButtonsShowTheirNextSkinRunTheirScriptAndWaitersGoBack) {
  UnitPtr b = Add("button", 120, 100);
  b->script = "null";
  const int skin = b->skin;
  Iq().Switch(*b);
  EXPECT_EQ(b->skin, skin + 1);
  EXPECT_FALSE(b->data.Has(Data::RAGE));
  b->script = "this set rage";
  Iq().Switch(*b);
  EXPECT_EQ(b->skin, skin + 2);
  EXPECT_TRUE(b->data.Get(Data::RAGE).Truthy());
  // A unit without a button code only runs its script.
  UnitPtr z = Add("zombie", 200, 100);
  z->script = "this set sad";
  const int zskin = z->skin;
  Iq().Switch(*z);
  EXPECT_EQ(z->skin, zskin);
  EXPECT_EQ(z->data.Num(Data::SAD), 5);
  // The switch command passes over a waiting unit; the waiter returns to its code with skin 0.
  b->iq = Behaviour::WAITER;
  b->iq_timer = 0.5;
  b->skin = 2;
  b->data.Set(Data::BACK_IQ, Behaviour::ELEVATOR_BUTTON);
  b->on_action = "this switch";
  r.Run(20);
  EXPECT_EQ(b->iq, Behaviour::WAITER);
  r.Run(15);
  EXPECT_EQ(b->iq, Behaviour::ELEVATOR_BUTTON);
  EXPECT_EQ(b->skin, 0);
}

TEST_F(Brains, AQuietTurretTurnsRoundEveryThreeSeconds) {
  UnitPtr z = Add("zombie", 200, 100);
  z->iq = Behaviour::TOURELLE_QUITE;
  z->iq_timer = 0;
  z->motion_id = 0;
  z->scale_x = 1;
  std::vector<int> facing;
  for (int i = 0; i < 4; ++i) {
    facing.push_back(int(z->scale_x));
    r.Run(180);
  }
  EXPECT_EQ(facing, (std::vector<int>{1, -1, 1, -1}));
}
