// Bonus drops, tile conversions by chance, the timed pulses and the victory checks, on the fixture round.
#include <map>

#include "amap/Data.h"
#include "amap/scripts/AddBonus.h"
#include "amap/scripts/AirStrike.h"
#include "amap/scripts/FlowUp.h"
#include "amap/scripts/KillBossChek.h"
#include "amap/scripts/KillEmAllCheker.h"
#include "amap/scripts/ScriptFixture.h"
#include "amap/scripts/TimerTrap.h"
#include "game_core/fzxphys/Fzx.h"
#include "parts/weapons/Bullet.h"
#include "platform/physics/PhysBody.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/User.h"
#include "sys/RoundRandom.h"

namespace {
// The names of 400 drops at one point, counted.
std::map<std::string, int> Drops(ScriptFixture& f) {
  // Starts empty on each call, so a caller that changes the round between calls gets counts for
  // the new state only.
  std::map<std::string, int> n;
  for (int i = 0; i < 400; ++i) {
    // The log is emptied before each drop because the check below compares it whole: one leftover
    // or extra call would fail it.
    f.calls.clear();
    // Constructing the object is the drop itself; the new unit lands at the back of the current
    // room's list, where the next line picks it up.
    AddBonus drop(MapPoint{10, 20});
    UnitPtr u = f.Now().units.back();
    EXPECT_EQ(f.calls, std::vector<std::string>{"SetUnit " + u->name + " 10 20"});
    EXPECT_EQ(u->data.Num(Data::BONUS), AddBonus::KindOf(u->name));
    ++n[u->name];
  }
  return n;
}
}  // namespace

TEST(SpawnAndPulses, BonusDropsDependOnTheRoundAndTheSetting) {
  ScriptFixture f;
  auto n = Drops(f);  // a player-season round: no coins, no "qv"
  EXPECT_EQ(n.size(), 2u);
  // An even split of 400 gives about 200 each with a standard deviation of 10, so 150 leaves a
  // wide margin for chance.
  EXPECT_GT(n["health"], 150);
  EXPECT_GT(n["gun"], 150);
  Game::user->settings.bonus_weapon = false;
  n = Drops(f);
  EXPECT_EQ(n, (std::map<std::string, int>{{"health", 400}}));
  // The weapon setting stays off from the step above, which is why guns must still be missing in
  // the native round.
  f.r.Round().roundStarter->native_round = true;
  n = Drops(f);
  EXPECT_GT(n["coins"], 150);
  EXPECT_GT(n["qv"], 5);   // one in twenty
  EXPECT_LT(n["qv"], 45);
  EXPECT_EQ(n.count("gun"), 0u);
}

TEST(SpawnAndPulses, ConvertToUnitWithAPercentConvertsAboutThatShare) {
  ScriptFixture f;
  int made = 0;
  for (int i = 0; i < 500; ++i) {
    f.calls.clear();
    // At 10 percent, 500 runs make about 50 conversions, give or take 7; the bounds 25 and 80 lie
    // well outside that spread.
    f.Run(f.Tile(3, 12, 4), "this convert to_unit 10");
    made += int(f.calls.size());
  }
  EXPECT_GT(made, 25);
  EXPECT_LT(made, 80);
  f.calls.clear();
  // A percent of 0 does not mean never: this single run must still convert the tile.
  f.Run(f.Tile(3, 12, 4), "this convert to_unit 0");
  EXPECT_EQ(f.calls.size(), 1u);
}

TEST(SpawnAndPulses, AFireTrapBurnsAndTakesThreeTenthsAPulseAndShowsFireByItsArea) {
  ScriptFixture f;
  UnitPtr z = f.U("zombie");
  z->hp = z->hp_basic = 100;
  z->infire = 0;
  const MapRect trap{210, 170, 32, 16};
  // The view has to cover the trap, since the fire effects counted below are placed only when it
  // is on screen.
  f.L().live_screen.ScopeSet(Rect2{0, 0, 640, 480});
  TimerTrap first(trap, "fire");
  EXPECT_DOUBLE_EQ(z->hp, 70);
  EXPECT_EQ(z->infire, 10);
  EXPECT_EQ(std::count(f.calls.begin(), f.calls.end(), "PlaceFx 5"), 12);  // 32 x 16 / 40
  TimerTrap second(trap, "anything");
  // The loss is taken from the current health, not from hp_basic: 70 * 0.7 = 49, where three
  // tenths of 100 would leave 40.
  EXPECT_DOUBLE_EQ(z->hp, 49);
  EXPECT_EQ(z->infire, 20);
  // Out of view: it still burns, no fire shows.
  f.calls.clear();
  f.L().live_screen.ScopeSet(Rect2{1000, 1000, 10, 10});
  TimerTrap unseen(trap, "fire");
  EXPECT_EQ(std::count(f.calls.begin(), f.calls.end(), "PlaceFx 5"), 0);
  EXPECT_EQ(z->infire, 30);
}

TEST(SpawnAndPulses, AnUpFlowPushesBySteeringAndSlowsSideways) {
  ScriptFixture f;
  f.r.Round().fzx->frame_gravy = {0, 10};
  f.L().live_screen.ScopeSet(Rect2{1000, 1000, 10, 10});  // no halo chips
  struct Case {
    // With gravity at 10 a frame, the expected values split into -10 - 3, -10 + 2 and -10 - 0.3.
    int v_move;
    double vy;
  } cases[] = {{-1, -13}, {1, -8}, {0, -10.3}};
  for (const Case& c : cases) {
    UnitPtr z = f.U("zombie");
    // A new body for each case keeps the push of the previous one out of the result.
    z->f_body = PhysBody::Make(BodyKind::DYNAMIC);
    z->f_body->AddBox(PhysRect{-4, -4, 8, 8});
    z->f_body->SetVelocity({20, 0});
    z->v_move = c.v_move;
    FlowUp flow(f.Tr(2));
    EXPECT_NEAR(z->f_body->Velocity().y, c.vy, 1e-9) << c.v_move;
    EXPECT_NEAR(z->f_body->Velocity().x, 19, 1e-9);
  }
  EXPECT_TRUE(f.Did("GetUnitsInRect 200 160 64 64 touching"));
}

TEST(SpawnAndPulses, AirStrikesBossAndEnemyChecks) {
  ScriptFixture f;
  AirStrike strike(40, 8);
  EXPECT_EQ(f.calls, std::vector<std::string>{"ApearBullet 40 8 " + std::to_string(Bullet::RK_AIRSTRIKER) + " " +
                                               ScriptFixture::N(M_PI / 2)});
  EXPECT_EQ(KillEmAllCheker::MapCount(), 2);  // the two zombies
  f.U("zombie")->data.Set(Data::BOSS, true);
  KillBossChek boss_lives;
  EXPECT_EQ(f.L().condition, 0);
  // Both zombies stay in the room, so the boss check must go by the BOSS mark and not by the
  // number of enemies left.
  f.U("zombie")->data.Remove(Data::BOSS);
  KillBossChek boss_gone;
  EXPECT_EQ(f.L().condition, 2);
}

TEST(SpawnAndPulses, AParseOnlyRunReadsTheLineAndDoesNothing) {
  ScriptFixture f;
  TriggerPtr area = f.Tr(2);
  area->on_touch = "map win kss lock pin_1 1907 dae";
  OnsScript parse(area, nullptr, "on_touch", false, false);
  EXPECT_EQ(parse.executer, OnsScript::MAP_E);
  EXPECT_EQ(parse.action, "win");
  EXPECT_EQ(parse.args_count, 0);  // the flags and the lock's words are no arguments of "win"
  EXPECT_TRUE(parse.lock);
  EXPECT_TRUE(parse.dae);
  EXPECT_TRUE(parse.Kss());
  EXPECT_EQ(parse.LockFolder(), "pin_1");
  EXPECT_EQ(parse.LockCodeWord(), "1907");
  EXPECT_EQ(parse.target, area);
  // The condition is still 0, which shows that "win" was recognised but not carried out.
  EXPECT_EQ(f.L().condition, 0);
  EXPECT_EQ(area->on_touch, "map win kss lock pin_1 1907 dae");
  EXPECT_EQ(f.Main().triggers.size(), 9u);
}
