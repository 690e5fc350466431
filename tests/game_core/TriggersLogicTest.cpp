#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "amap/scripts/RunUnicTriggers.h"
#include "game_core/Camera.h"
#include "game_core/Fg.h"
#include "game_core/FieldGuiLogic.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/MapTeleportation.h"
#include "game_core/OnFrame.h"
#include "game_core/PlayerLogic.h"
#include "game_core/TriggersLogic.h"
#include "platform/physics/PhysBody.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

namespace {
std::string Rv(Logic& l, const std::string& name) {
  auto it = l.round_vars.find(name);
  return it == l.round_vars.end() ? "<unset>" : it->second;
}
}  // namespace

TEST(TriggersLogic, ACallWaitsForTheRoomOfItsTriggers) {
  RoundRun r;
  MapText m;
  m.Room("main").Trigger("on_call=map rv here 1", 0, 200, 16, 16, 1);
  m.Room("cave").Trigger("on_call=map rv there 1", 0, 200, 16, 16, 2);
  m.Room("deep").Trigger("on_call=map rv deeper 1", 0, 200, 16, 16, 2);
  r.Start(m.Text());
  Logic& l = r.L();
  RunUnicTriggers({"1", "2"});
  EXPECT_EQ(Rv(l, "here"), "1");
  EXPECT_EQ(Rv(l, "there"), "<unset>");
  EXPECT_EQ(l.triggers_logic->waiters, std::vector<int>{2});
  // A switch to the same room runs the waiting calls too; there is nothing numbered 2 here.
  r.Round().SwitchRoom("main", 5, 5);
  EXPECT_EQ(l.triggers_logic->waiters, std::vector<int>{2});
  r.Round().SwitchRoom("cave", 0, 0);
  EXPECT_EQ(Rv(l, "there"), "1");
  EXPECT_TRUE(l.triggers_logic->waiters.empty());
  // Only the first room entered after the call answers it.
  r.Round().SwitchRoom("deep", 0, 0);
  EXPECT_EQ(Rv(l, "deeper"), "<unset>");
  // A restart starts with nothing waiting.
  RunUnicTriggers({"7"});
  EXPECT_FALSE(l.triggers_logic->waiters.empty());
  r.Round().RunRound();
  EXPECT_TRUE(r.L().triggers_logic->waiters.empty());
}

TEST(TriggersLogic, GotoMovesWithinTheRoomOrSwitchesRooms) {
  RoundRun r;
  MapText m;
  m.Room("main");
  m.Room("cave");
  r.Start(m.Text());
  Logic& l = r.L();
  UnitPtr hero = l.player_logic->mainunit;
  ASSERT_NE(hero, nullptr);
  hero->f_body = PhysBody::Make(BodyKind::DYNAMIC);
  hero->f_body->AddCircle(4);
  hero->f_body->SetVelocity({3, -2});
  Camera* cam = l.camera.get();
  int rooms = r.Count("Now room is"), placed = r.Count("[PlayerLogic] Loading from CHP");
  MapTeleportation(r.Round().map->room->name, 120, 48);
  EXPECT_TRUE(r.Has("[MapTeleportation] Ask for teleportation to: main 120 48"));
  EXPECT_EQ(hero->f_body->Position().x, 120);
  EXPECT_EQ(hero->f_body->Position().y, 48);
  EXPECT_EQ(hero->f_body->Velocity().x, 3);  // nothing else changes: no room switch, no placement
  EXPECT_EQ(l.camera.get(), cam);
  EXPECT_EQ(r.Count("Now room is"), rooms);
  EXPECT_EQ(r.Count("[PlayerLogic] Loading from CHP"), placed);

  MapTeleportation("nowhere", 1, 2);
  EXPECT_TRUE(r.Has("[MTP] Room nowhere DNE"));
  EXPECT_EQ(r.Digest().room, "main");

  MapTeleportation("cave", 30, 40);
  EXPECT_TRUE(r.Has("[MTP] Try to switch room"));
  RoundDigest d = r.Digest();
  EXPECT_EQ(d.room, "cave");
  EXPECT_EQ(d.hero_x, 30);
  EXPECT_EQ(d.hero_y, 40);
  EXPECT_EQ(r.Count("Now room is"), rooms + 1);

  // Without a hero a "goto" within the room does nothing.
  l.player_logic->mainunit.reset();
  MapTeleportation("cave", 90, 90);
  EXPECT_EQ(r.Count("[PlayerLogic] Loading from CHP"), placed + 1);
}

// The scripts that the walk's behaviours start remove triggers (their own and others) and move the
// player to another room; the walk neither repeats nor skips a trigger that still stands, and runs
// nothing of a room that is no longer current.
TEST(TriggersLogic, TheWalkSurvivesRemovalsAndRoomSwitchesByItsOwnScripts) {
  RoundRun r;
  MapText m;
  // The enemy check runs "on_call" at its first firing after 1 s in a room without enemies.
  auto area = [](const std::string& name) { return "on_frame=chek_enemies, on_call=" + name; };
  m.Room("main")
      .Trigger(area("a"), 0, 300, 8, 8)
      .Trigger(area("b"), 20, 300, 8, 8)
      .Trigger(area("c"), 40, 300, 8, 8)
      .Trigger(area("d"), 60, 300, 8, 8)
      .Trigger(area("e"), 80, 300, 8, 8);
  m.Room("cave").Trigger(area("x"), 0, 300, 8, 8);
  r.Start(m.Text());
  std::vector<std::string> ran;
  GrubwickTheGame::services.run_script = [&](const std::shared_ptr<OnS>& o, const std::string&) {
    ran.push_back(o->on_call);
    auto self = std::dynamic_pointer_cast<Trigger>(o);
    auto& list = Game::g->map->room->triggers;
    TriggersLogic& tl = *Game::g->logic->triggers_logic;
    if (o->on_call == "d") {  // itself and the one after it in the walk ("c")
      TriggerPtr next = list[2];
      tl.RemoveTrigger(self);
      tl.RemoveTrigger(next);
    }
    if (o->on_call == "b") MapTeleportation("cave", 0, 0);
  };
  for (int f = 0; f < 90 && ran.empty(); ++f) r.Run(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"e", "d", "b"}));  // all in one frame
  EXPECT_EQ(r.Digest().room, "cave");
  const auto& main = r.Round().map->rooms.at("main")->triggers;
  EXPECT_EQ(main.size(), 3u);  // a, b, e
  r.Run(1);
  EXPECT_EQ(ran.back(), "x");
  EXPECT_EQ(std::count(ran.begin(), ran.end(), "a"), 0);
}

TEST(TriggersLogic, ARemovedTriggerLosesBodyBehaviourListAndHint) {
  RoundRun r;
  MapText m;
  m.Room("main").Trigger("on_frame=fx_sparks, on_action=this switch", -16, -16, 32, 32);
  r.Start(m.Text());
  TriggerPtr t = r.Round().map->room->triggers.at(0);
  t->f_body = PhysBody::Make(BodyKind::STATIC);
  r.Run(2);
  ASSERT_TRUE(t->data.Has(Data::FG));
  auto hint = t->data.Get(Data::FG).FgRef();
  r.L().triggers_logic->RemoveTrigger(t);
  EXPECT_EQ(t->f_body, nullptr);
  EXPECT_EQ(t->on_frame_ID, 0);
  EXPECT_TRUE(r.Round().map->room->triggers.empty());
  EXPECT_EQ(hint->on_frame, Fg::SCALE_DOWN);  // its hint shrinks away instead of staying over nothing
  r.Run(10);
  EXPECT_TRUE(r.L().gui_logic->elements.empty());
  EXPECT_FALSE(t->data.Has(Data::FG));
}
