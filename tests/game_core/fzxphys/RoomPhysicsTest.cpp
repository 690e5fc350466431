#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Map.h"
#include "amap/Room.h"
#include "amap/Unit.h"
#include "game_core/Camera.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/fzxphys/CbB.h"
#include "game_core/fzxphys/Fzx.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

namespace {
// The contact scripts a round runs, as (object, event, other party) names.
struct Scripts {
  std::vector<std::string> calls;
  std::function<void(const std::shared_ptr<OnS>&)> then;  // what a script does
  GrubwickTheGame::Services saved = GrubwickTheGame::services;
  Scripts() {
    GrubwickTheGame::services.run_script_with = [this](const std::shared_ptr<OnS>& o, const std::string& event,
                                                       const std::shared_ptr<OnS>& other) {
      calls.push_back(o->name + " " + event + " " + (other ? other->name : "-"));
      if (then) then(o);
    };
  }
  ~Scripts() { GrubwickTheGame::services = saved; }
  int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }
};

// A steel floor on row 10 (its top at y 160) from column -8 to 70, and a steel wall on column 30.
MapText::RoomText& Floor(MapText::RoomText& r) {
  for (int c = -8; c <= 70; ++c) r.Tile(4, c, 10, "wls.steel");
  for (int row = 5; row <= 9; ++row) r.Tile(4, 30, row, "wls.steel");
  return r;
}

std::vector<UnitPtr> Units(RoundRun& r, const std::string& name) {
  std::vector<UnitPtr> out;
  for (const UnitPtr& u : r.Round().map->room->units)
    if (u->name == name) out.push_back(u);
  return out;
}

TriggerPtr TriggerAt(RoundRun& r, double x) {
  for (const TriggerPtr& t : r.Round().map->room->triggers)
    if (t->x == x) return t;
  return nullptr;
}

// The controlled unit, marked as the player's as the player logic keeps it, with its body built anew.
Unit& Player(RoundRun& r) {
  Unit& hero = *r.L().player_logic->mainunit;
  hero.player = true;
  r.Round().fzx->DrawUnit(hero, true);
  return hero;
}

PhysVec At(const OnS& o) { return o.f_body ? o.f_body->Position() : PhysVec{NAN, NAN}; }
Fzx& F(RoundRun& r) { return *r.Round().fzx; }
}  // namespace

TEST(RoomPhysics, EveryBodyGetsTheFiltersOfItsKind) {
  MapText m;
  Floor(m.Room("main"))
      .Tile(2, 50, 8, "grf.softback")
      .Unit("zombie", 200, 100)
      .Unit("chekpoint", 250, 144)
      .Unit("button", 300, 150)
      .Trigger("on_touch=map t", 400, 100, 32, 32)
      .Trigger("on_action=map a", 440, 100, 32, 32)
      .Trigger("on_player_touch=map p, on_hit=map h", 480, 100, 32, 32)
      .Trigger("on_frame=infire", 520, 100, 32, 32);
  RoundRun r;
  r.Start(m.Text());
  Room& room = *r.Round().map->room;
  Unit& hero = Player(r);
  struct Want {
    const char* what;
    OnS* o;
    uint32_t cg, cm, sg, sm;
    bool sensor;
  } rows[] = {
      {"solid tile", room.Tile(3, 10, 4).get(), 0x08, 0x10, 0x01, 0x01, false},
      {"other tile", room.Tile(50, 8, 2).get(), 0, 0, 0x01, 0x01, false},
      {"solid unit", Units(r, "zombie")[0].get(), 0x10, 0x18, 0x10, 0x03, false},
      {"player", &hero, 0x10, 0x18, 0x30, 0x03, false},
      {"other unit", Units(r, "chekpoint")[0].get(), 0, 0, 0x01, 0x01, false},
      {"actor unit", Units(r, "button")[0].get(), 0x80, 0x40, 0x01, 0x01, false},
      {"touch trigger", TriggerAt(r, 400).get(), 0, 0, 0x02, 0x12, true},
      {"action trigger", TriggerAt(r, 440).get(), 0x82, 0x42, 0x02, 0x02, false},
      {"player-touch and hit trigger", TriggerAt(r, 480).get(), 0x02, 0x02, 0x02, 0x22, true},
  };
  for (const Want& w : rows) {
    SCOPED_TRACE(w.what);
    ASSERT_TRUE(w.o && w.o->f_body);
    for (const auto& s : w.o->f_body->Shapes()) {
      const InteractionFilter& f = s->Filter();
      EXPECT_EQ(f.collision_group, w.cg);
      EXPECT_EQ(f.collision_mask, w.cm);
      EXPECT_EQ(f.sensor_group, w.sg);
      EXPECT_EQ(f.sensor_mask, w.sm);
      EXPECT_EQ(f.fluid_group, 1u);
      EXPECT_EQ(f.fluid_mask, InteractionFilter::ALL);
      EXPECT_EQ(s->Sensor(), w.sensor);
    }
  }
  EXPECT_FALSE(TriggerAt(r, 520)->f_body) << "a trigger with only a frame behaviour has no body";
  const CbB& cb = *F(r).cb;
  const InteractionFilter& view = F(r).scope->Shapes()[0]->Filter();
  EXPECT_TRUE(F(r).scope->Shapes()[0]->Sensor());
  EXPECT_EQ(view.collision_mask, 0u);
  EXPECT_EQ(view.sensor_group, 0x01u);
  EXPECT_EQ(view.sensor_mask, 0x3Fu);
  EXPECT_TRUE(F(r).scope->HasCbType(cb.scope));
  EXPECT_TRUE(hero.f_body->HasCbType(cb.player));
  EXPECT_TRUE(hero.f_body->HasCbType(cb.unit));
  EXPECT_FALSE(hero.f_body->HasCbType(cb.penetrator));
  EXPECT_TRUE(TriggerAt(r, 400)->f_body->HasCbType(cb.trigger));
  EXPECT_FALSE(TriggerAt(r, 400)->f_body->HasCbType(cb.onscreen));
  EXPECT_FALSE(TriggerAt(r, 440)->f_body->HasCbType(cb.trigger));
  // The view sees tiles and units, never a trigger.
  for (const Want& w : rows)
    EXPECT_EQ(view.ShouldSense(w.o->f_body->Shapes()[0]->Filter()), w.o->on_type != OnS::TRIGGER) << w.what;
}

TEST(RoomPhysics, SolidsStandOnTilesOthersFallThroughWaterFloatsTheLightOnes) {
  MapText m;
  Floor(m.Room("main"))
      .Unit("zombie", 200, 100)
      .Unit("zombie", 260, 100)
      .Unit("lootbox", 300, 100)
      .Unit("zombie", 340, 100)
      .Trigger("on_touch=map t", 190, 120, 20, 40)
      .Trigger("on_touch=map g", 250, 120, 20, 40)
      .Trigger("on_player_touch=map p", -16, 100, 32, 60);
  RoundRun r;
  r.Start(m.Text());
  Scripts scripts;
  Unit& hero = Player(r);
  auto zombies = Units(r, "zombie");
  Unit& ghost = *zombies[1];
  ghost.name = "ghost";
  ghost.solid = false;
  F(r).DrawUnit(ghost, true);
  r.Run(120);
  EXPECT_NEAR(At(*zombies[0]).y, 160 - 7, 0.5) << "a solid unit stands on the solid tiles";
  EXPECT_GT(At(ghost).y, 400) << "a unit that is not solid falls through them";
  // Triggers see solid units, once each; the player's unit only where its own script is.
  std::vector<std::string> what;
  for (const std::string& c : scripts.calls) what.push_back(c.substr(c.find(' ') + 1));
  std::sort(what.begin(), what.end());
  EXPECT_EQ(what, (std::vector<std::string>{"on_player_touch " + hero.name, "on_touch zombie"}));

  Room& room = *r.Round().map->room;
  room.water_level = 100;
  F(r).MakeWater(room.water_level);
  ASSERT_TRUE(F(r).water);
  PhysRect wb = F(r).water->Bounds();
  EXPECT_DOUBLE_EQ(wb.y, 100);
  EXPECT_DOUBLE_EQ(wb.Bottom(), room.max_y + 5);
  EXPECT_DOUBLE_EQ(wb.x, room.min_x - 5);
  EXPECT_DOUBLE_EQ(wb.Right(), room.max_x + 5);
  UnitPtr box = Units(r, "lootbox")[0];
  for (Unit* u : {box.get(), zombies[2].get()}) {
    u->f_body->SetPosition({u->f_body->Position().x, 40});
    u->f_body->SetVelocity({0, 0});
  }
  r.Run(240);
  EXPECT_NEAR(At(*zombies[2]).y, 160 - 7, 0.5) << "a heavy unit sinks to the bottom";
  EXPECT_GT(At(*box).y, 92);
  EXPECT_LT(At(*box).y, 108) << "a light one floats at the surface";
  // The next room has no water: the body goes with the old room.
  r.Round().SwitchRoom("cave", 0, 0);
  EXPECT_FALSE(F(r).water);
}

TEST(RoomPhysics, AUnitFallingOntoTilesRaisesTheirTouchScriptOnce) {
  MapText m;
  Floor(m.Room("main")).Unit("zombie", 16 * 12 + 8, 60).Unit("zombie", 16 * 40 + 8, 60);
  RoundRun r;
  r.Start(m.Text());
  Scripts scripts;
  Room& room = *r.Round().map->room;
  for (int c : {11, 12, 13, 40}) {
    MapBitPtr mb = room.Tile(c, 10, 4);
    mb->on_touch = c == 40 ? "" : "map touched";
    mb->on_player_touch = "map player";
    F(r).DrawMb(*mb, true);  // the map-tile logic gives a changed tile a new body
  }
  r.Run(180);
  EXPECT_EQ(scripts.calls, std::vector<std::string>{"12_10_4 on_touch zombie"});
  // Once the zombie has left and comes back, it touches again.
  Unit& z = *Units(r, "zombie")[0];
  z.f_body->SetPosition({z.f_body->Position().x, 100});
  r.Run(120);
  EXPECT_EQ(scripts.Count("12_10_4 on_touch zombie"), 2);
}

TEST(RoomPhysics, AClosingPistonCrushesTheLighterUnitsWithHitPoints) {
  MapText m;
  auto& room = Floor(m.Room("main"));
  for (int i = 0; i < 4; ++i) room.Unit("zombie", 120 + 80 * i, 153).Unit("lift", 120 + 80 * i, 140);
  RoundRun r;
  r.Start(m.Text());
  auto zombies = Units(r, "zombie");
  auto lifts = Units(r, "lift");
  ASSERT_EQ(zombies.size(), 4u);
  const CbB& cb = *F(r).cb;
  ASSERT_TRUE(lifts[0]->f_body->HasCbType(cb.penetrator));
  EXPECT_FALSE(zombies[0]->f_body->HasCbType(cb.penetrator));
  zombies[2]->hp_basic = 0;  // cannot be hurt
  zombies[3]->mass = 2000;   // heavier than the piston
  // What each step's contacts between a piston and a unit were, beside the crush handler.
  struct Press {
    double speed;
    std::vector<double> depths;
  };
  std::vector<std::vector<Press>> presses(4);
  F(r).space->AddListener({InteractionPhase::ONGOING, InteractionKind::COLLISION, cb.penetrator, cb.unit,
                           [&](const InteractionEvent& e) {
                             for (int i = 0; i < 4; ++i) {
                               if (e.second != zombies[i]->f_body) continue;
                               Press p{std::hypot(e.first->Velocity().x, e.first->Velocity().y), {}};
                               for (const ContactPoint& c : e.contacts) p.depths.push_back(c.depth);
                               presses[i].back() = p;
                             }
                           }});
  double speeds[] = {30, 400, 30, 30};
  const double start = zombies[0]->hp;
  ASSERT_EQ(start, zombies[0]->hp_basic);
  int crushing = 0, halving = 0;
  for (int f = 0; f < 60; ++f) {
    std::vector<double> before;
    for (int i = 0; i < 4; ++i) {
      // The piston closes at its speed until its bottom is 8 pixels above the floor.
      bool closing = lifts[i]->f_body->Position().y < 160 - 8 - 4;
      lifts[i]->f_body->SetVelocity({0, closing ? speeds[i] : 0});
      before.push_back(zombies[i]->hp);
      presses[i].push_back({});
    }
    r.Run(1);
    for (int i = 0; i < 2; ++i) {
      double want = before[i];
      for (double d : presses[i].back().depths) {
        if (!(d > zombies[i]->height / 3.0)) continue;
        if (presses[i].back().speed > 300) {
          want /= 2;
          ++halving;
        }
        want -= 5 * d;
        ++crushing;
      }
      EXPECT_NEAR(zombies[i]->hp, want, 1e-9) << "unit " << i << " frame " << f;
    }
  }
  EXPECT_GT(crushing, 0);
  EXPECT_GT(halving, 0) << "the fast piston halves the hit points";
  EXPECT_LT(zombies[0]->hp, start);
  EXPECT_LT(zombies[1]->hp, start);
  int pressed = 0;
  for (const Press& p : presses[2])
    for (double d : p.depths) pressed += d > 14 / 3.0;
  EXPECT_GT(pressed, 0);
  EXPECT_EQ(zombies[2]->hp, start) << "no hit points, no crush";
  EXPECT_EQ(zombies[3]->hp, start) << "a heavier unit is not crushed";
}
