#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/Teams.h"
#include "amap/Unit.h"
#include "game_core/BulletsLogic.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/TriggersLogic.h"
#include "game_core/UnitsLogic.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/gui/swf_pops/HeaderPopPop.h"
#include "parts/coins/Coiner.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/WeArePons.h"
#include "platform/physics/PhysBody.h"
#include "platform/physics/PhysSpace.h"
#include "playerdata/Round.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/User.h"
#include "support/Keys.h"
#include "sys/Display.h"
#include "sys/SwfStage.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

namespace {
using vk::D, vk::CTRL, vk::ENTER;

// A floor (row 8) with a jeep at x 200; a garage with room for nothing but its jeep at x 480.
std::string CarYard() {
  MapText m;
  auto& main = m.Room("main");
  for (int x = -4; x < 50; ++x) main.Tile(4, x, 8, "wls.steel");
  main.Unit("jeep", 200, 110);
  for (int x = 27; x <= 32; ++x) main.Tile(4, x, 5, "wls.steel");  // the garage roof, y 80 to 96
  main.Tile(4, 27, 6, "wls.steel").Tile(4, 27, 7, "wls.steel");    // its walls, 4 px from the jeep's ends
  main.Tile(4, 32, 6, "wls.steel").Tile(4, 32, 7, "wls.steel");
  main.Unit("jeep", 480, 118);
  m.Room("cave");
  return m.Text();
}

class Player : public ::testing::Test {
 protected:
  std::unique_ptr<RoundRun> r = std::make_unique<RoundRun>();
  std::vector<std::string> runs;  // "<object> <event>"
  void Start(std::shared_ptr<RoundStarter> starter = nullptr, const std::string& map = CarYard()) {
    // Events run without another party (deaths, hits) are recorded instead of run.
    GrubwickTheGame::services.run_script = [this](const std::shared_ptr<OnS>& o, const std::string& event) {
      runs.push_back(o->name + " " + event);
    };
    r->Start(map, std::move(starter));
    Game::user->settings.cold_keyboard = false;
    HeroTo(100, 110);
  }
  void TearDown() override { GrubwickTheGame::services.run_script = nullptr; }
  PlayerLogic& P() { return *r->L().player_logic; }
  Unit& Ctrl() { return *P().mainunit; }
  UnitPtr Jeep(int k = 0) {
    int n = 0;
    for (const UnitPtr& u : r->Round().map->room->units)
      if (u->name == "jeep" && n++ == k) return u;
    return nullptr;
  }
  void HeroTo(int x, int y) {
    r->Round().SwitchRoom("main", x, y);
    r->Run(30);
  }
  void Key(int code, bool down) { r->Run(1, {down ? RoundEvent::Down(0, code) : RoundEvent::Up(0, code)}); }
  void Press(int code) {
    Key(code, true);
    Key(code, false);
  }
  // Whether a unit's body overlaps a solid tile.
  bool InWall(const Unit& u) {
    InteractionFilter f;
    f.collision_group = f.sensor_group = f.fluid_group = Fzx::suppot_mask;
    f.collision_mask = f.sensor_mask = f.fluid_mask = Fzx::i_mb;
    PhysRect b = u.f_body->Bounds();
    return !r->Round().fzx->space->BodiesInBox({b.x + 0.5, b.y + 0.5, b.width - 1, b.height - 1}, f).empty();
  }
};
}  // namespace

TEST_F(Player, HoldingFireWithASingleShotGunShootsOncePerPress) {
  Start();
  auto single = std::make_shared<Weapon>(*Game::wp->Gun("svd"));
  single->automatic = false;
  Ctrl().w = std::make_shared<FieldWeapon>(single);
  FieldWeapon& w = *Ctrl().w;
  const int full = w.bullets_count;
  Key(CTRL, true);
  r->Run(20);
  EXPECT_EQ(w.bullets_count, full - 1);
  EXPECT_FALSE(Ctrl().fire);
  Key(CTRL, false);
  Key(CTRL, true);
  r->Run(5);
  EXPECT_EQ(w.bullets_count, full - 2);
  Key(CTRL, false);
  // A hero switch frees the trigger as a release does.
  Key(CTRL, true);
  EXPECT_EQ(w.bullets_count, full - 3);
  P().SwitchHero(0);
  Ctrl().fire = true;
  r->Run(1);
  EXPECT_EQ(w.bullets_count, full - 4);
  Key(CTRL, false);
  // An automatic gun keeps firing while held.
  auto rapid = std::make_shared<Weapon>(*Game::wp->Gun("ak"));
  rapid->automatic = true;
  rapid->shoor_reload = 0.1;
  Ctrl().w = std::make_shared<FieldWeapon>(rapid);
  Key(CTRL, true);
  r->Run(59);
  const int shots = Ctrl().w->weapon->bullets_in_case - Ctrl().w->bullets_count;
  EXPECT_GE(shots, 8);  // one every 0.1 s, give or take a frame of the cooldown's count
  EXPECT_LE(shots, 10);
}

TEST_F(Player, AirLastsThirtySecondsRefillsTenTimesFasterAndThenTheHeroDrowns) {
  Start();
  UmanPtr hero = P().PlayerUman();
  ASSERT_TRUE(hero);
  ASSERT_EQ(hero->air, Uman::BASIC_AIR);
  r->Round().map->room->air = false;
  const double hp = Ctrl().hp;
  r->Run(1790);
  EXPECT_GT(hero->air, 0);
  EXPECT_EQ(Ctrl().hp, hp);
  r->Run(20);
  EXPECT_EQ(hero->air, 0);
  EXPECT_LT(Ctrl().hp, hp);
  EXPECT_GT(Ctrl().hp, hp - 20);
  // Back in the air: a full supply in 3 s.
  r->Round().map->room->air = true;
  r->Run(91);
  EXPECT_NEAR(hero->air, 15, 0.2);
  r->Run(100);
  EXPECT_EQ(hero->air, Uman::BASIC_AIR);
  // Without air for long, the hero dies of it.
  r->Round().map->room->air = false;
  hero->air = 0;
  Ctrl().hp = 30;
  r->Run(60);
  EXPECT_FALSE(P().mainunit);
  EXPECT_EQ(Game::uman->Active(), 2);
}

TEST_F(Player, TheHeroDrivesAVehicleAndGetsOutOnItsRoof) {
  Start();
  UnitPtr jeep = Jeep();
  HeroTo(int(jeep->x), 90);
  Unit* hero = P().mainunit.get();
  const int jeep_team = jeep->team_id;
  const size_t units = r->Round().map->room->units.size();
  Press(ENTER);
  ASSERT_EQ(P().mainunit, jeep);
  EXPECT_TRUE(P().transport);
  EXPECT_TRUE(jeep->player);
  EXPECT_EQ(jeep->team_id, Teams::PLAYER);
  EXPECT_EQ(P().back_team, jeep_team);
  EXPECT_EQ(jeep->data.Get(Data::HEAD).Text(), hero->name + "_" + std::to_string(hero->skin) + "_head");
  EXPECT_EQ(r->Round().map->room->units.size(), units - 1);
  EXPECT_FALSE(hero->f_body);
  EXPECT_FALSE(P().PlayerUman());
  // It drives by the hero's keys; the hero's air does not change meanwhile.
  UmanPtr uman = Game::uman->Hero(P().current_uman_id);
  r->Round().map->room->air = false;
  const double x = jeep->f_body->Position().x;
  Key(D, true);
  r->Run(30);
  Key(D, false);
  EXPECT_GT(jeep->f_body->Position().x, x + 20);
  EXPECT_EQ(uman->air, Uman::BASIC_AIR);
  r->Round().map->room->air = true;
  r->Run(60);
  // The action key gets the hero out, on the roof.
  Press(ENTER);
  ASSERT_EQ(P().mainunit.get(), hero);
  EXPECT_FALSE(P().transport);
  EXPECT_FALSE(jeep->player);
  EXPECT_EQ(jeep->team_id, jeep_team);
  EXPECT_FALSE(jeep->data.Has(Data::HEAD));
  EXPECT_EQ(r->Round().map->room->units.size(), units);
  PhysVec at = jeep->f_body->Position();
  EXPECT_NEAR(hero->f_body->Position().x, at.x, 0.5);
  EXPECT_NEAR(hero->f_body->Position().y, at.y - jeep->height / 2.0 - hero->height / 2.0, 1);
}

TEST_F(Player, SwitchingHeroesWhileDrivingPutsTheNextHeroBehindTheWheel) {
  Start();
  UnitPtr jeep = Jeep();
  HeroTo(int(jeep->x), 90);
  Press(ENTER);
  ASSERT_TRUE(P().transport);
  P().SwitchHero();
  EXPECT_EQ(P().mainunit, jeep);
  EXPECT_EQ(P().current_uman_id, 1);
  Unit& next = *Game::uman->Hero(1)->unit;
  EXPECT_EQ(jeep->data.Get(Data::HEAD).Text(), next.name + "_" + std::to_string(next.skin) + "_head");
  EXPECT_FALSE(Game::uman->Hero(0)->unit->f_body);
  // On foot a switch puts the next hero where the last one was, moving as it moved.
  Press(ENTER);
  Unit& now = Ctrl();
  now.h_move = 1;
  now.f_body->SetVelocity({40, -30});
  PhysVec at = now.f_body->Position();
  P().SwitchHero();
  Unit& then = Ctrl();
  EXPECT_EQ(P().current_uman_id, 2);
  EXPECT_NE(&then, &now);
  EXPECT_EQ(then.f_body->Position(), at);
  EXPECT_EQ(then.f_body->Velocity(), (PhysVec{40, -30}));
  EXPECT_EQ(then.h_move, 1);
  EXPECT_EQ(now.h_move, 0);
  EXPECT_FALSE(now.f_body);
  // With one hero left no switch happens.
  Game::uman->Hero(0)->UnitKilled();
  Game::uman->Hero(1)->UnitKilled();
  P().SwitchHero();
  EXPECT_EQ(P().current_uman_id, 2);
  EXPECT_EQ(P().mainunit.get(), &then);
}

TEST_F(Player, WithNoRoomAroundTheVehicleTheHeroStaysInsideNeverInAWall) {
  Start();
  UnitPtr garaged = Jeep(1);
  // A box of a car that fills its garage (the shipped jeep's hull leaves room beside its cabin).
  r->Round().fzx->DrawUnit(*garaged, false);
  garaged->f_shape = "";
  garaged->compaunder = false;
  r->Round().fzx->DrawUnit(*garaged, true);
  r->Run(30);
  P().ToTransport(garaged);
  ASSERT_TRUE(P().transport);
  Press(ENTER);
  EXPECT_TRUE(P().transport);
  EXPECT_EQ(P().mainunit, garaged);
  // A switch swaps the driver in place.
  P().SwitchHero();
  EXPECT_EQ(P().mainunit, garaged);
  EXPECT_EQ(P().current_uman_id, 1);
  // With its right wall gone the hero steps out beside it, not into the roof or the walls.
  for (int y : {6, 7}) {
    MapBitPtr mb = r->Round().map->room->Tile(32, y, 4);
    r->Round().fzx->DrawMb(*mb, false);
  }
  Press(ENTER);
  ASSERT_FALSE(P().transport);
  EXPECT_FALSE(InWall(Ctrl()));
  EXPECT_GT(Ctrl().f_body->Position().x, garaged->f_body->Position().x + garaged->width / 2.0);
  EXPECT_LE(Ctrl().f_body->Position().y, garaged->f_body->Position().y + garaged->height / 2.0);
}

TEST_F(Player, ADoorOrAPlacementWhileDrivingLeavesTheVehicleBehindEmpty) {
  Start();
  UnitPtr jeep = Jeep();
  const int team = jeep->team_id;
  P().ToTransport(jeep);
  ASSERT_TRUE(P().transport);
  // Through a door into another room: the jeep stays where it was, nobody in it.
  r->Round().SwitchRoom("cave", 10, 10);
  EXPECT_FALSE(P().transport);
  EXPECT_NE(P().mainunit, jeep);
  const auto& main_units = r->Round().map->rooms.at("main")->units;
  EXPECT_EQ(std::count(main_units.begin(), main_units.end(), jeep), 1);
  EXPECT_FALSE(jeep->f_body);
  EXPECT_FALSE(jeep->player);
  EXPECT_EQ(jeep->team_id, team);
  EXPECT_FALSE(jeep->data.Has(Data::HEAD));
  r->Round().SwitchRoom("main", 100, 110);
  ASSERT_TRUE(jeep->f_body);
  // Placed again in the same room while driving: the jeep keeps its body and joins the room's units.
  P().ToTransport(jeep);
  r->Round().SwitchRoom("main", 40, 110);
  EXPECT_FALSE(P().transport);
  EXPECT_TRUE(jeep->f_body);
  EXPECT_EQ(std::count(main_units.begin(), main_units.end(), jeep), 1);
}

TEST_F(Player, AWreckDropsTheHeroAndDiesInTheSameFrameAnIndestructibleOneNever) {
  Start();
  UnitPtr jeep = Jeep();
  HeroTo(int(jeep->x), 90);
  Press(ENTER);
  const size_t units = r->Round().map->room->units.size();
  jeep->hp_basic = 0;
  jeep->hp = -5;
  r->Run(10);
  EXPECT_EQ(P().mainunit, jeep);
  jeep->hp_basic = 400;
  jeep->on_death = "map sad";
  r->Run(1);
  EXPECT_TRUE(P().mainunit);
  EXPECT_FALSE(P().transport);
  EXPECT_EQ(r->Round().map->room->units.size(), units);  // in and out of the list in one frame
  EXPECT_EQ(std::count(runs.begin(), runs.end(), "jeep on_death"), 1);
  EXPECT_EQ(Game::uman->Active(), 3);
}

TEST_F(Player, DeathCountsTheHeroOutAndTheCheckpointBringsTheNext) {
  Start();
  Game::uman->ch_room = "cave";
  Game::uman->ch_x = 10;
  Game::uman->ch_y = 20;
  const int deaths = Game::user->profile->deathes;
  Ctrl().infire = 3;
  Game::uman->Hero(1)->unit->infire = 5;
  Ctrl().hp = 0;
  r->Run(1);
  EXPECT_FALSE(P().mainunit);
  EXPECT_EQ(Game::uman->Active(), 2);
  EXPECT_EQ(Game::user->profile->deathes, deaths + 1);
  EXPECT_EQ(Game::uman->Hero(1)->unit->infire, 0);
  ASSERT_TRUE(HeaderPopPop::Current());
  EXPECT_EQ(HeaderPopPop::Current()->header, "fail");
  auto trace = r->Run(200);
  EXPECT_EQ(trace.back().room, "cave");
  EXPECT_EQ(trace.back().hero_id, 1);
  // With no hero left, the placement ends the round.
  Game::uman->ForEachUman([](Uman& u) { u.UnitKilled(); });
  P().PlayerAppera(0, 0);
  EXPECT_EQ(r->L().condition, 2);
}

TEST_F(Player, RebornKeepsTheHeroOnceARound) {
  Start();
  Game::uman->Hero(0)->skill = Skills::reborn;
  Ctrl().hp = 0;
  r->Run(1);
  EXPECT_TRUE(r->Has("[PlayerLogic] Uman unit reborn"));
  EXPECT_EQ(HeaderPopPop::Current()->header, "reborn");
  EXPECT_EQ(Game::uman->Active(), 3);
  r->Run(200);
  ASSERT_TRUE(P().mainunit);
  EXPECT_EQ(P().current_uman_id, 0);
  EXPECT_EQ(Ctrl().hp, Ctrl().hp_basic);
  Ctrl().hp = 0;
  r->Run(1);
  EXPECT_EQ(HeaderPopPop::Current()->header, "fail");
  EXPECT_EQ(Game::uman->Active(), 2);
}

TEST_F(Player, SkillEffectsOfTheCurrentHero) {
  Start(std::make_shared<RoundStarter>(Round::GENERATOR));
  UmanPtr hero = Game::uman->Hero(P().current_uman_id);
  // nobro: a hit point back every 30th frame.
  hero->skill = Skills::nobro;
  Skills::COUNTER = 0;
  Ctrl().hp = Ctrl().hp_basic - 10;
  r->Run(60);
  EXPECT_EQ(Ctrl().hp, Ctrl().hp_basic - 8);
  // fire: 10 coins every 20th frame while burning.
  hero->skill = Skills::fire;
  Skills::COUNTER = 0;
  Ctrl().infire = 100;
  Ctrl().fireproof = true;  // the burn itself is not under test
  const int coins = Game::coiner->LevelCoint();
  r->Run(60);
  EXPECT_EQ(Game::coiner->LevelCoint(), coins + 30);
  Ctrl().infire = 0;
  // field: the shield point takes the hero's body position every second frame.
  hero->skill = Skills::field;
  Skills::COUNTER = 0;
  BulletsLogic& bullets = *r->L().bullets_logic;
  P().Frame();
  EXPECT_FALSE(bullets.field_vec);
  P().Frame();
  ASSERT_TRUE(bullets.field_vec);
  EXPECT_EQ(*bullets.field_vec, Ctrl().f_body->Position());
}

TEST_F(Player, OneActionPressWorksEverySwitchNearButEntersOneDoorOrVehicle) {
  MapText m;
  auto& main = m.Room("main");
  for (int x = -4; x < 20; ++x) main.Tile(4, x, 8, "wls.steel");
  main.Unit("button", 96, 124).Unit("button", 104, 124);
  main.Trigger("on_action=map goto cave 0 0", 92, 112, 16, 16);
  main.Unit("jeep", 100, 118);
  m.Room("cave");
  Start(nullptr, m.Text());
  for (const UnitPtr& u : r->Round().map->room->units)
    if (u->name == "button") u->on_action = "map igc " + std::string(u->x < 100 ? "left" : "right") + " on";
  HeroTo(100, 90);
  Press(ENTER);
  // Whatever order the query gives, one press takes the door or the vehicle, never both.
  EXPECT_NE(P().transport, r->Digest().room == "cave");
  // Without them, both switches answer one press.
  r->Round().SwitchRoom("main", 100, 90);
  ASSERT_TRUE(Jeep());
  r->L().units_logic->UnsetUnit(Jeep());
  r->Round().map->room->triggers.front()->on_action.clear();
  HeroTo(100, 110);
  Gh::IGC.clear();
  Press(ENTER);
  EXPECT_EQ(Gh::IGC["left"], "on");
  EXPECT_EQ(Gh::IGC["right"], "on");
  // Behind a pop-up the key does nothing.
  Gh::IGC.clear();
  Sys::screen->swf->content->AddChild(std::make_shared<Sprite>());
  Press(ENTER);
  EXPECT_TRUE(Gh::IGC.empty());
}

TEST_F(Player, AnActionThatLeavesTheRoomEndsThePress) {
  // Both switches answer one press; the first one's call takes the player to the cave, and the other, a
  // switch of the room left, is not run there: its call would wait in the cave and take the player back
  // there the moment the main room is entered again.
  MapText m;
  auto& main = m.Room("main");
  for (int x = -4; x < 20; ++x) main.Tile(4, x, 8, "wls.steel");
  main.Unit("button", 96, 124).Unit("button", 104, 124);
  main.Trigger("on_call=map goto cave 0 0", 200, 0, 16, 16, 5);
  m.Room("cave");
  Start(nullptr, m.Text());
  for (const UnitPtr& u : r->Round().map->room->units)
    if (u->name == "button") u->on_action = "map call 5";
  HeroTo(100, 110);
  Press(ENTER);
  EXPECT_EQ(r->Digest().room, "cave");
  EXPECT_TRUE(r->L().triggers_logic->waiters.empty());
}

TEST_F(Player, ASteeredBulletTakesTheCameraAndTheTriggerForAFrame) {
  Start();
  Key(CTRL, true);
  ASSERT_TRUE(Ctrl().fire);
  Key(D, true);
  double x = Ctrl().f_body->Velocity().x;
  r->Run(1, {RoundEvent::Call(0, [&] { P().skipcam = true; })});
  EXPECT_FALSE(Ctrl().fire);
  EXPECT_FALSE(P().skipcam);
  EXPECT_LE(Ctrl().f_body->Velocity().x, x);  // no walk step in that frame
}
