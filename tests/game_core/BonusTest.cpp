/*
 * Plays short rounds on a small steel floor and checks what a bonus changes in the running round.
 * A bonus takes effect either by constructing a Bonus with a kind directly, or through a unit
 * whose touch script reads the kind from its data slot. Its effects land in several places, so the
 * tests compare the controlled unit, the current hero, the coin counter and the room's unit list
 * before and after. The fixture's accessors reach into the live round, so Start has to come first
 * in a test body.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "amap/scripts/AddBonus.h"
#include "game_core/Bonus.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/UnitsLogic.h"
#include "parts/coins/Coiner.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/Weapon.h"
#include "platform/physics/PhysBody.h"
#include "playerdata/Round.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/User.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

namespace {
// The loot box and the jeep are placed once here and later looked up by name, so tests that don't
// use them still have them in the room's unit count.
std::string Floor() {
  MapText m;
  auto& main = m.Room("main");
  for (int x = -4; x < 30; ++x) main.Tile(4, x, 8, "wls.steel");
  main.Unit("lootbox", 200, 100).Unit("jeep", 300, 110);
  return m.Text();
}

class Bonuses : public ::testing::Test {
 protected:
  RoundRun r;
  // The default round type is one that counts coins; the test that expects no coins passes
  // another. Thirty frames go by before the test body acts.
  void Start(int round_type = Round::GENERATOR) {
    r.Start(Floor(), std::make_shared<RoundStarter>(round_type));
    r.Run(30);
  }
  PlayerLogic& P() { return *r.L().player_logic; }
  Unit& Hero() { return *P().mainunit; }
  // Goes by the hero's id and not by mainunit, so it still finds the hero while mainunit is a
  // vehicle.
  UmanPtr Current() { return Game::uman->Hero(P().current_uman_id); }
  // An unarmed hero gives an empty string, which lets a test compare "no gun" like a gun name.
  std::string Gun() { return Current()->unit->w ? Current()->unit->w->weapon->name : ""; }
  UnitPtr Named(const std::string& name) {
    for (const UnitPtr& u : r.Round().map->room->units)
      if (u->name == name) return u;
    return nullptr;
  }
  // The bonus unit's touch script ("map bonus"): the bonus of its slot, then the unit goes.
  void PickUp(const UnitPtr& u) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(u->on_player_touch, "map bonus");
    GrubwickTheGame::services.run_script(u, "on_player_touch");
  }
};
}  // namespace

TEST_F(Bonuses, EachKindAppliesOnceAndItsUnitGoes) {
  Start();
  UmanPtr hero = Current();
  struct Case {
    const char* name;
    int kind;
  } kinds[] = {{"gun", Bonus::GUN}, {"health", Bonus::HEALTH}, {"coins", Bonus::COINS}, {"qv", Bonus::QV}};
  for (const Case& c : kinds) {
    EXPECT_EQ(AddBonus::KindOf(c.name), c.kind);
    Hero().hp = 10;
    // Hit points, fire and gun are reset for each kind, so a gun or a healing left by the previous
    // case can't pass for this one's effect.
    Hero().infire = 2;
    Hero().w.reset();
    const int coins = Game::coiner->LevelCoint(), score = hero->score;
    // Counted before the bonus unit joins the room: an equal count afterwards means that it left,
    // and that nothing else was removed with it.
    const size_t units = r.Round().map->room->units.size();
    auto u = std::make_shared<Unit>(c.name, 100, 100, 0, 1);
    u->data.Set(Data::BONUS, c.kind);
    r.L().units_logic->SetUnit(u);
    PickUp(u);
    PickUp(u);  // touched twice in a frame: still once
    // The unit is already gone by now, so one more kill must not change the list.
    r.L().units_logic->KillUnit(u);
    EXPECT_EQ(r.Round().map->room->units.size(), units) << c.name;
    const bool healed = c.kind == Bonus::HEALTH || c.kind == Bonus::QV;
    EXPECT_EQ(Hero().hp, healed ? Hero().hp_basic : 10) << c.name;
    EXPECT_EQ(Hero().infire, healed ? 0 : 2) << c.name;
    // The big bonus combines the others: it heals, puts out the fire, gives a gun, pays 200 coins
    // where the plain coin bonus pays 100, and adds one rank step of score.
    EXPECT_EQ(Game::coiner->LevelCoint() - coins, c.kind == Bonus::COINS ? 100 : c.kind == Bonus::QV ? 200 : 0)
        << c.name;
    EXPECT_EQ(hero->score - score, c.kind == Bonus::QV ? Uman::RANK_STEP : 0) << c.name;
    EXPECT_EQ(Gun(), c.kind == Bonus::GUN || c.kind == Bonus::QV ? "lgun" : "") << c.name;
  }
  // A bonus unit that was placed, not dropped, holds no kind: it gives nothing and still goes.
  Hero().hp = 10;
  auto placed = std::make_shared<Unit>("health", 100, 100, 0, 1);
  r.L().units_logic->SetUnit(placed);
  PickUp(placed);
  EXPECT_EQ(Hero().hp, 10);
  // Without a controlled unit the bonus is lost.
  P().mainunit.reset();
  const int coins = Game::coiner->LevelCoint();
  // The constructor does all the work, so a temporary is enough to apply a bonus.
  Bonus(Bonus::COINS, MapPoint{0, 0});
  EXPECT_EQ(Game::coiner->LevelCoint(), coins);
}

TEST_F(Bonuses, CoinsCountOnlyInRoundsThatCountThem) {
  Start(Round::PLAYER);
  Bonus(Bonus::COINS, MapPoint{0, 0});
  EXPECT_EQ(Game::coiner->LevelCoint(), 0);
}

TEST_F(Bonuses, GunsByLuckAndTheDoubleGunSkill) {
  Start();
  // Collects the distinct guns of n bonuses. Comparing whole sets demands that each listed gun
  // turns up at least once and no other does, so n must be large enough for the longer lists.
  auto draws = [&](int kind, int n) {
    std::set<std::string> got;
    for (int i = 0; i < n; ++i) {
      Bonus(kind, std::nullopt);
      got.insert(Gun());
    }
    return got;
  };
  EXPECT_EQ(draws(Bonus::GUN, 20), (std::set<std::string>{"lgun"}));
  Current()->skill = Skills::lucky;
  EXPECT_EQ(draws(Bonus::GUN, 60), (std::set<std::string>{"lgun", "dunne", "rapider"}));
  EXPECT_EQ(draws(Bonus::QV, 30), (std::set<std::string>{"lgun", "dunne", "rapider", "fantom_tr"}));
  // Doubled spare rounds; endless ones stay endless.
  Current()->skill = Skills::double_gun;
  Bonus(Bonus::GUN, std::nullopt);
  const int natural = FieldWeapon("lgun").bullets_balance;
  // With a natural balance of 0 the doubled value would also be 0, and the check below would prove
  // nothing.
  ASSERT_GT(natural, 0);
  EXPECT_EQ(Current()->unit->w->bullets_balance, 2 * natural);
}

TEST_F(Bonuses, TheDoctorHealsEveryLivingHeroAndADrivenVehicle) {
  Start();
  for (int i = 0; i < 3; ++i) Game::uman->Hero(i)->unit->hp = 5;
  // This hero keeps its unit and its 5 hit points after being killed, so a healing that ignored
  // death would show.
  Game::uman->Hero(2)->UnitKilled();
  Bonus(Bonus::HEALTH, std::nullopt);
  EXPECT_EQ(Game::uman->Hero(1)->unit->hp, 5);  // without the skill only the current hero
  Current()->skill = Skills::doctor;
  Bonus(Bonus::HEALTH, std::nullopt);
  EXPECT_EQ(Game::uman->Hero(0)->unit->hp, Game::uman->Hero(0)->unit->hp_basic);
  EXPECT_EQ(Game::uman->Hero(1)->unit->hp, Game::uman->Hero(1)->unit->hp_basic);
  EXPECT_EQ(Game::uman->Hero(2)->unit->hp, 5);
  // Driving: the big bonus repairs the vehicle; score and gun go to the current hero.
  UnitPtr jeep = Named("jeep");
  P().ToTransport(jeep);
  ASSERT_EQ(P().mainunit, jeep);
  jeep->hp = 7;
  const int score = Current()->score;
  Bonus(Bonus::QV, MapPoint{jeep->x, jeep->y});
  EXPECT_EQ(jeep->hp, jeep->hp_basic);
  EXPECT_EQ(Current()->score, score + Uman::RANK_STEP);
  EXPECT_FALSE(Gun().empty());
  EXPECT_FALSE(jeep->w);
}

TEST_F(Bonuses, ALootBoxDropsOneBonusAfterItsDeathScript) {
  std::vector<size_t> units_at_death;
  // Stands in for the script runner and only notes how many units the room holds when a death
  // script is called.
  GrubwickTheGame::services.run_script = [&](const std::shared_ptr<OnS>& o, const std::string& event) {
    if (event == "on_death") units_at_death.push_back(Game::g->map->room->units.size());
  };
  Start();
  UnitPtr box = Named("lootbox");
  ASSERT_EQ(box->data.Num(Data::LOOTBOX), 23);
  box->on_death = "map sad";
  const size_t units = r.Round().map->room->units.size();
  // Taken while the box still has its body, to compare with the place of the drop later.
  const PhysVec at = box->f_body->Position();
  box->hp = 0;
  r.Run(1);
  r.L().units_logic->KillUnit(box);  // and an explosion in the same frame
  // The recorder refers to a local of this test, while the slot is static and outlives it.
  GrubwickTheGame::services.run_script = nullptr;
  // One entry, equal to the full count, shows that the script ran once, with the box still in the
  // room and the bonus not yet added.
  EXPECT_EQ(units_at_death, std::vector<size_t>{units});
  ASSERT_EQ(r.Round().map->room->units.size(), units);  // the box out, one bonus in
  UnitPtr drop = r.Round().map->room->units.back();
  // The dropped unit's name and its data slot must agree on the kind.
  EXPECT_EQ(drop->data.Num(Data::BONUS), AddBonus::KindOf(drop->name));
  EXPECT_GT(drop->data.Num(Data::BONUS), 0);
  EXPECT_NEAR(drop->x, at.x, 3);
  // y grows downward, so a negative speed points up.
  EXPECT_LT(drop->f_body->Velocity().y, -100);  // thrown up out of the box
}
