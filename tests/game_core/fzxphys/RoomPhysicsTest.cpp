/*
 * Runs whole rounds on small text maps and checks what the physics does with them: collision
 * filters, standing and floating, contact scripts, crushing, spatial queries, visuals at the
 * view's edge, room switches, compounds and rails. A typical test writes a map, starts a RoundRun,
 * changes objects directly, rebuilds their bodies through Fzx and steps the round by frames. A
 * changed flag, script or shape takes effect with the new body, so the change comes before the
 * Draw call. Contact scripts go through a service hook shared by the program, which the Scripts
 * helper replaces and puts back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/Room.h"
#include "amap/Unit.h"
#include "amap/Way.h"
#include "game_core/Camera.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/fzxphys/CbB.h"
#include "game_core/fzxphys/CompoundProtosIniter.h"
#include "game_core/fzxphys/Fzx.h"
#include "support/MapText.h"
#include "sys/Display.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"
#include "support/RoundRun.h"

namespace {
// The contact scripts a round runs, as (object, event, other party) names.
struct Scripts {
  std::vector<std::string> calls;
  // Called after the entry is recorded, so a script that switches rooms is still counted. Left
  // empty, the scripts are recorded and do nothing.
  std::function<void(const std::shared_ptr<OnS>&)> then;  // what a script does
  // Copied before the constructor's body replaces the hook, so the destructor restores what was
  // there. The hook captures this object by pointer and must not outlive it.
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
  // From x -128 to 1136, wide enough that the units placed by these tests come down on it. The
  // wall covers x 480 to 496 and y 80 to 160. The room is returned so that a test can chain its
  // own units and triggers.
  for (int c = -8; c <= 70; ++c) r.Tile(4, c, 10, "wls.steel");
  for (int row = 5; row <= 9; ++row) r.Tile(4, 30, row, "wls.steel");
  return r;
}

// Returns shared pointers in the room's list order. They stay usable after a unit is renamed or
// the room is left, and several tests depend on both.
std::vector<UnitPtr> Units(RoundRun& r, const std::string& name) {
  std::vector<UnitPtr> out;
  for (const UnitPtr& u : r.Round().map->room->units)
    if (u->name == name) out.push_back(u);
  return out;
}

// The exact comparison works because the maps give whole numbers. Without a match the result is
// null.
TriggerPtr TriggerAt(RoundRun& r, double x) {
  for (const TriggerPtr& t : r.Round().map->room->triggers)
    if (t->x == x) return t;
  return nullptr;
}

// The controlled unit, marked as the player's as the player logic keeps it, with its body built anew.
Unit& Player(RoundRun& r) {
  Unit& hero = *r.L().player_logic->mainunit;
  // The filters are chosen while the body is built, so the mark must be set before DrawUnit.
  hero.player = true;
  r.Round().fzx->DrawUnit(hero, true);
  return hero;
}

// Without a body the position is not a number, which fails the comparisons the tests make instead
// of passing as 0, 0.
PhysVec At(const OnS& o) { return o.f_body ? o.f_body->Position() : PhysVec{NAN, NAN}; }
Fzx& F(RoundRun& r) { return *r.Round().fzx; }
}  // namespace

TEST(RoomPhysics, EveryBodyGetsTheFiltersOfItsKind) {
  MapText m;
  Floor(m.Room("main"))
      .Tile(8, 50, 8, "grf.softback")
      .Tile(2, 51, 8, "grf.softback")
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
  // Two shapes meet when the group of each is in the mask of the other. A tile (0x08, mask 0x10)
  // and a solid unit (0x10, mask 0x18) collide, two solid units do too, and two tiles do not,
  // since 0x08 & 0x10 is 0.
  struct Want {
    const char* what;
    OnS* o;
    uint32_t cg, cm, sg, sm;
    bool sensor;
  } rows[] = {
      {"solid tile", room.Tile(3, 10, 4).get(), 0x08, 0x10, 0x01, 0x01, false},
      {"other tile", room.Tile(50, 8, 8).get(), 0, 0, 0x01, 0x01, false},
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
    // A body may have several shapes, a man is two circles, and a shape left with other filters
    // would act differently from the rest of its body.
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
  // Decoration under the units goes into the view's baked picture and has no body, with a view or without.
  EXPECT_FALSE(room.Tile(51, 8, 2)->f_body);
  EXPECT_FALSE(room.Tile(51, 8, 2)->f_me);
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
  // The new name tells this unit apart in the recorded calls. The body is built anew below,
  // because the old one still has a solid unit's filters.
  ghost.name = "ghost";
  ghost.solid = false;
  F(r).DrawUnit(ghost, true);
  r.Run(120);
  // A zombie is 14 pixels high, so its centre rests 7 above the floor's top at 160.
  EXPECT_NEAR(At(*zombies[0]).y, 160 - 7, 0.5) << "a solid unit stands on the solid tiles";
  EXPECT_GT(At(ghost).y, 400) << "a unit that is not solid falls through them";
  // Triggers see solid units, once each; the player's unit only where its own script is.
  std::vector<std::string> what;
  // Cuts off the object's name and keeps the event and the other party. The list is sorted because
  // the order of the contacts is not what counts here.
  for (const std::string& c : scripts.calls) what.push_back(c.substr(c.find(' ') + 1));
  std::sort(what.begin(), what.end());
  // The zombie comes to rest inside its trigger and still counts once in 120 frames. The ghost
  // falls through the trigger at 250 and leaves no entry.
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
    // Both start again above the surface and at rest, so what follows is decided by their weight
    // and not by their earlier motion.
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
  // 16 * 12 + 8 = 200 is the middle of column 12, so the zombie lands on that tile alone. Its
  // neighbours carry the same script and would show up in the list if they were touched.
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
  // The name is column, row and layer. Column 40 adds nothing because its touch script is empty,
  // and on_player_touch stays silent for a zombie. Resting on the tile for the remaining frames
  // raises no further call.
  EXPECT_EQ(scripts.calls, std::vector<std::string>{"12_10_4 on_touch zombie"});
  // Once the zombie has left and comes back, it touches again.
  Unit& z = *Units(r, "zombie")[0];
  // From a centre at 100 its feet are at 107, well clear of the floor, so the contact ends and the
  // fall makes a new one.
  z.f_body->SetPosition({z.f_body->Position().x, 100});
  r.Run(120);
  EXPECT_EQ(scripts.Count("12_10_4 on_touch zombie"), 2);
}

TEST(RoomPhysics, AClosingPistonCrushesTheLighterUnitsWithHitPoints) {
  MapText m;
  auto& room = Floor(m.Room("main"));
  // Four separate pairs 80 pixels apart. The zombie stands on the floor with its top at 146, and
  // the lift, 8 pixels high, starts just above it with its bottom at 144.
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
                               // The listener names the penetrator type first and the unit type
                               // second, so the pair arrives in that order and second is the
                               // zombie.
                               if (e.second != zombies[i]->f_body) continue;
                               Press p{std::hypot(e.first->Velocity().x, e.first->Velocity().y), {}};
                               for (const ContactPoint& c : e.contacts) p.depths.push_back(c.depth);
                               // Overwrites the entry pushed for this frame, so the last report of
                               // the step counts. The entry must exist before the round runs,
                               // since back() on an empty vector is undefined.
                               presses[i].back() = p;
                             }
                           }});
  // The crush halves the hit points above a speed of 300, so the second piston alone takes that
  // path.
  double speeds[] = {30, 400, 30, 30};
  const double start = zombies[0]->hp;
  ASSERT_EQ(start, zombies[0]->hp_basic);
  int crushing = 0, halving = 0;
  for (int f = 0; f < 60; ++f) {
    std::vector<double> before;
    for (int i = 0; i < 4; ++i) {
      // The piston closes at its speed until its bottom is 8 pixels above the floor.
      bool closing = lifts[i]->f_body->Position().y < 160 - 8 - 4;
      // Stopping at a centre of 148 or lower puts the piston's bottom at 152 or lower, at least 6
      // pixels below the top of a standing zombie. That is more than the crush limit of a third of
      // its height, 14 / 3 = 4.67.
      lifts[i]->f_body->SetVelocity({0, closing ? speeds[i] : 0});
      before.push_back(zombies[i]->hp);
      // An empty entry stands for a frame without contact, in which the expected hit points stay
      // as they were.
      presses[i].push_back({});
    }
    r.Run(1);
    for (int i = 0; i < 2; ++i) {
      // Works out the damage again from the recorded contacts. One contact 5 deep takes 100 hit
      // points to 100 - 25 = 75 under a slow piston and to 100 / 2 - 25 = 25 under a fast one. The
      // halving comes first and is repeated for each deep contact, so the order of these lines
      // matters.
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
  // Without these counts the loop above would also pass if no contact ever went deep enough.
  EXPECT_GT(crushing, 0);
  EXPECT_GT(halving, 0) << "the fast piston halves the hit points";
  EXPECT_LT(zombies[0]->hp, start);
  EXPECT_LT(zombies[1]->hp, start);
  // Shows that the third zombie was pressed past the limit, so its unchanged hit points come from
  // having none to lose and not from a piston that missed it.
  int pressed = 0;
  for (const Press& p : presses[2])
    for (double d : p.depths) pressed += d > 14 / 3.0;
  EXPECT_GT(pressed, 0);
  EXPECT_EQ(zombies[2]->hp, start) << "no hit points, no crush";
  EXPECT_EQ(zombies[3]->hp, start) << "a heavier unit is not crushed";
}

TEST(RoomPhysics, QueriesFindWhatTheirFiltersAskFor) {
  MapText m;
  Floor(m.Room("main"))
      .Unit("zombie", 200, 153)
      .Unit("zombie", 475, 153)
      .Unit("zombie", 700, 0)
      .Unit("button", 300, 150)
      .Trigger("on_action=map a", 560, 100, 32, 32);
  RoundRun r;
  r.Start(m.Text());
  Fzx& f = F(r);
  auto z = Units(r, "zombie");
  auto names = [](const OnsList& l) {
    std::vector<std::string> n;
    for (const auto& o : l) n.push_back(o->name);
    std::sort(n.begin(), n.end());
    return n;
  };
  z[1]->name = "by_wall";
  using V = std::vector<std::string>;
  EXPECT_EQ(names(f.GetHitters(200, 153)), V{"zombie"});
  // The point lies in the tile of column 0, row 10, which covers x 0 to 16 and y 160 to 176.
  EXPECT_EQ(names(f.GetHitters(8, 168)), V{"0_10_4"});
  EXPECT_EQ(names(f.GetHitters(300, 150)), V{}) << "a unit that is not solid is no hitter";
  // A circle of radius 3 around the zombie's feet reaches both the zombie and the tile under it.
  EXPECT_EQ(names(f.GetColdHitters(200, 160, 3)), (V{"12_10_4", "zombie"}));
  V near;
  f.GetUnitsInRadius(200, 153, 30, [&](const std::shared_ptr<Unit>& u) { near.push_back(u->name); });
  EXPECT_EQ(near, V{"zombie"});
  std::vector<UnitPtr> inside, touching;
  // This rectangle ends at y 160 and just encloses the zombie from 146 to 160. The next starts at
  // 150 and cuts through it, which is enough once full containment is switched off.
  f.GetUnitsInRect({190, 140, 20, 20}, inside);
  f.GetUnitsInRect({190, 150, 20, 20}, touching, false);
  EXPECT_EQ(inside.size(), 1u);
  EXPECT_EQ(touching.size(), 1u);
  inside.clear();
  f.GetUnitsInRect({190, 150, 20, 20}, inside);
  EXPECT_TRUE(inside.empty()) << "only units wholly inside with full containment";
  OnsList actors;
  // The searches add to one list: the button, then the action trigger around its centre at 560 +
  // 16, 100 + 16. The zombie is no actor and adds nothing.
  f.GetActors(300, 150, 16, actors);
  f.GetActors(576, 116, 16, actors);
  f.GetActors(200, 153, 16, actors);
  ASSERT_EQ(actors.size(), 2u);
  EXPECT_EQ(actors[0]->name, "button");
  EXPECT_EQ(actors[1]->on_type, OnS::TRIGGER);
  V ray;
  // The ray runs at y 153 from x 100 to 600 and reports what it crosses on the way instead of
  // stopping at the first hit. Row 9 of the wall covers y 144 to 160, so that tile is the one hit.
  for (const RayHit& h : f.RayCastMult(100, 153, 0, 500)) ray.push_back(Fzx::OnsOf(*h.body)->name);
  // Every shape the ray crosses (a man is two circles), nearest first.
  EXPECT_EQ(ray, (V{"zombie", "zombie", "by_wall", "by_wall", "30_9_4"}));
  // The ray starts inside the zombie and points left. The body around the start counts as a hit at
  // distance 0, so a caller that casts from a unit has to expect the unit itself.
  auto from_inside = f.RayCastMult(200, 153, M_PI, 50);
  ASSERT_FALSE(from_inside.empty());
  EXPECT_EQ(from_inside[0].distance, 0);
  EXPECT_EQ(from_inside[0].body, z[0]->f_body);
  EXPECT_TRUE(f.WallsInPoint({488, 150}));
  EXPECT_FALSE(f.WallsInPoint({200, 153})) << "a unit is no wall";
  // The result is the number of solids at an offset from the body's centre. At 0 it is the zombie
  // itself, at 7 the point is y 160, where the tile begins as well, and at 30 it is y 183, below
  // the floor's bottom edge at 176.
  EXPECT_EQ(f.SolidInPoint(*z[0]->f_body, 0, 0), 1);
  EXPECT_EQ(f.SolidInPoint(*z[0]->f_body, 0, 7), 2) << "its bottom stands on the tile's top";
  EXPECT_EQ(f.SolidInPoint(*z[0]->f_body, 0, 30), 0);
  f.SolidChek(*z[0]);
  f.SolidChek(*z[2]);
  EXPECT_TRUE(z[0]->solid_ground);
  EXPECT_FALSE(z[2]->solid_ground) << "in the air only its own body is in the box";
  for (int dir : {1, -1}) {
    // HangChek looks to the side the unit is moving to. The wall is to the right of by_wall, so it
    // hangs with 1 and lets go with -1; the other zombie has no wall near on either side.
    z[1]->h_move = z[0]->h_move = dir;
    f.HangChek(*z[1]);
    f.HangChek(*z[0]);
    EXPECT_EQ(z[1]->hang, dir == 1) << dir;
    EXPECT_FALSE(z[0]->hang);
  }
}

TEST(RoomPhysics, TheViewSensorMakesAndDropsVisualsAsTheCameraMoves) {
  Map map;
  map.SwitchRoom("main");
  auto bit = std::make_shared<Bit>();
  bit->width = bit->height = 16;
  bit->pivot_x = bit->pivot_y = 8;
  bit->solid = true;
  for (int c = 0; c < 200; ++c) map.SwitchMapBit(c, 10, 4, 0, 1, bit);
  auto far = std::make_shared<Unit>("far", 2600, 170, 0, 1, false);
  far->width = far->height = 10;
  // A static body stays at its place, so the expected view can be worked out from fixed numbers.
  far->f_type = "static";
  map.room->units.push_back(far);
  std::set<OnS*> drawn;
  int calls = 0;
  GrubwickTheGame::services.map_bit_field = [&](MapBit& mb, bool add) {
    // Counts draws and drops alike, so an unchanged count later proves that neither happened.
    ++calls;
    if (add)
      EXPECT_TRUE(drawn.insert(&mb).second) << "drawn twice: " << mb.name;
    else
      EXPECT_EQ(drawn.erase(&mb), 1u) << "dropped unseen: " << mb.name;
  };
  GrubwickTheGame::services.unit_field = [&](Unit& u, bool add) {
    if (add) drawn.insert(&u);
    else drawn.erase(&u);
  };
  Fzx fzx;
  const double W = 335, H = 205;
  fzx.SwitchRoom(*map.room, W, H, 7, 0);
  // The expected set comes from plain overlap with the view. At 7 the view ends at 342, so it
  // holds columns 0 (ends at 16) to 21 (starts at 336), 22 tiles in all. The far unit covers 2595
  // to 2605 and is seen at 2500 alone.
  auto seen = [&](double vx) {
    std::set<OnS*> want;
    for (int c = 0; c < 200; ++c)
      if (c * 16 < vx + W && c * 16 + 16 > vx) want.insert(map.room->Tile(c, 10, 4).get());
    if (vx < 2605 && vx + W > 2595) want.insert(far.get());
    return want;
  };
  // The stops mix a move with overlap, long jumps without any, and ways back to the left, so tiles
  // are kept, dropped and drawn again in one run.
  for (double vx : {7.0, 300.0, 1234.0, 2003.0, 2500.0, 1500.0, 11.0}) {
    SCOPED_TRACE(vx);
    // The sensor follows the camera one frame late: after two frames it shows the view.
    fzx.Frame(1.0 / 60, vx, 0);
    fzx.Frame(1.0 / 60, vx, 0);
    EXPECT_EQ(drawn, seen(vx));
  }
  int before = calls;
  fzx.Frame(1.0 / 60, 11, 0);
  EXPECT_EQ(calls, before) << "what stays in view is not drawn again";
  // A body that leaves the space while in view loses its visual at once.
  MapBit& gone = *map.room->Tile(3, 10, 4);
  fzx.DrawMb(gone, false);
  EXPECT_FALSE(drawn.count(&gone));
  fzx.DrawMb(gone, true);
  // The new body gets its visual when the view sensor meets it in a step, so a frame has to pass
  // first.
  fzx.Frame(1.0 / 60, 11, 0);
  EXPECT_TRUE(drawn.count(&gone));
}

TEST(RoomPhysics, AScriptThatSwitchesRoomsInsideTheStepLeavesTheNewRoomStanding) {
  MapText m;
  Floor(m.Room("main")).Unit("zombie", 200, 100).Trigger("on_touch=map goto cave 40 50", 190, 120, 20, 40);
  Floor(m.Room("cave"));
  RoundRun r;
  r.Start(m.Text());
  Scripts scripts;
  PhysVec cam;  // the new room's camera as the switch made it (it moves on in its own frame)
  // Runs in the middle of the physics step, while the old room's contacts are still being handled.
  // The camera is read right after the switch, before the rest of the frame can move anything.
  scripts.then = [&](const std::shared_ptr<OnS>&) {
    Game::g->SwitchRoom("cave", 40, 50);
    cam = {Game::g->logic->camera->x, Game::g->logic->camera->y};
  };
  // Held here so that the zombie can still be looked at after its room is left.
  UnitPtr z = Units(r, "zombie")[0];
  int frames = 0;
  // Stops at the frame that made the switch, so the checks see what the rest of that same frame
  // did. The limit of 120 ends the loop if the trigger is missed.
  while (scripts.calls.empty() && frames < 120) {
    r.Run(1);
    ++frames;
  }
  ASSERT_EQ(scripts.calls.size(), 1u);
  EXPECT_EQ(r.Digest().room, "cave");
  EXPECT_EQ(F(r).ScopeBounds().x, cam.x) << "the rest of the frame moved the new room's sensor";
  EXPECT_EQ(F(r).scope->Position(), cam);
  EXPECT_TRUE(!z->f_body || !z->f_body->Space()) << "the old room's bodies went with its space";
  r.Run(60);
  // The old trigger does not fire again once its room is gone.
  EXPECT_EQ(scripts.calls.size(), 1u);
  EXPECT_NEAR(r.Digest().hero_y, 160 - 7, 1) << "the hero stands in the new room";
}

TEST(RoomPhysics, TheExtentComesFromSolidTilesAtTheFirstEntryThenFromTheRoom) {
  MapText m;
  auto& main = m.Room("main");
  for (int c = 2; c <= 10; ++c) main.Tile(4, c, 5, "wls.steel");
  main.Tile(2, 40, 9, "grf.softback");
  m.Room("cave").Tile(2, 1, 1, "grf.softback");
  RoundRun r;
  r.Start(m.Text());
  Logic& l = r.L();
  // The solid tiles span columns 2 to 10 in row 5, so x runs from 2 * 16 = 32 to 11 * 16 = 176 and
  // the bottom is 6 * 16 = 96. The soft tile at column 40, row 9 would stretch this to 656 and 160
  // if it counted.
  EXPECT_EQ(l.min_x, 32);
  EXPECT_EQ(l.max_x, 176);
  EXPECT_EQ(l.max_y, 96);
  RoomPtr main_room = r.Round().map->room;
  EXPECT_EQ(main_room->min_x, 32);
  EXPECT_EQ(main_room->max_y, 96);
  r.Round().SwitchRoom("cave", 0, 0);
  // The cave has a tile but no solid one, so its bounds keep the values that stand for no extent.
  EXPECT_FALSE(l.HasExtent());
  EXPECT_EQ(r.Round().map->room->min_x, Logic::NO_LEFT);
  EXPECT_EQ(r.Round().map->room->max_x, Logic::NO_RIGHT);
  main_room->min_x = 0;  // the next entry takes the stored extent, it does not look again
  r.Round().SwitchRoom("main", 0, 0);
  EXPECT_EQ(l.min_x, 0);
  EXPECT_EQ(l.max_x, 176);
}

TEST(RoomPhysics, ACompoundIsCopiedPerUnitWithItsJoints) {
  MapText m;
  Floor(m.Room("main")).Unit("jeep", 200, 120).Unit("jeep", 400, 120);
  RoundRun r;
  r.Start(m.Text());
  Fzx& f = F(r);
  ASSERT_TRUE(f.compoundprotos && f.compoundprotos->count("$jeep")) << "the shipped compound";
  const Compound& proto = f.compoundprotos->at("$jeep");
  auto jeeps = Units(r, "jeep");
  ASSERT_EQ(jeeps.size(), 2u);
  for (const UnitPtr& j : jeeps) {
    SCOPED_TRACE(j->f_body ? j->f_body->Position().x : -1);
    ASSERT_TRUE(j->compaunder && j->f_compaund);
    const Compound& c = *j->f_compaund;
    // The first body is the hull and the other two are wheels. Joint i - 1 links the hull to body
    // i, and the loop below depends on that order.
    ASSERT_EQ(c.bodies.size(), 3u);
    ASSERT_EQ(c.joints.size(), 2u);
    EXPECT_EQ(c.bodies[0], j->f_body);
    EXPECT_GE(c.bodies[0]->Shapes().size(), 2u) << "the hull is not convex";
    EXPECT_EQ(Fzx::OnsOf(*c.bodies[0]), j);
    for (int i = 1; i < 3; ++i) {
      EXPECT_EQ(c.joints[i - 1]->BodyA(), c.bodies[0]);
      EXPECT_EQ(c.joints[i - 1]->BodyB(), c.bodies[i]);
      EXPECT_EQ(c.joints[i - 1]->Space(), f.space.get());
      EXPECT_NE(c.bodies[i], proto.bodies[i]);
      // A wheel does not lead back to the jeep, so code that starts from a hit body must expect
      // null here. The sensor mask of 0 likewise keeps the wheels from setting off triggers.
      EXPECT_FALSE(Fzx::OnsOf(*c.bodies[i]));
      const InteractionFilter& wf = c.bodies[i]->Shapes()[0]->Filter();
      const InteractionFilter& hull = c.bodies[0]->Shapes()[0]->Filter();
      EXPECT_EQ(wf.collision_group, hull.collision_group) << "the unit's collision pair";
      EXPECT_EQ(wf.collision_mask, hull.collision_mask);
      EXPECT_TRUE(wf.collision_group & 0x10u);
      EXPECT_EQ(wf.sensor_mask, 0u);
      EXPECT_EQ(wf.fluid_group, 2u);
      // One density for hull and wheels spreads the mass over the parts by their area.
      EXPECT_EQ(c.bodies[i]->Shapes()[0]->Material().density, c.bodies[0]->Shapes()[0]->Material().density);
    }
    EXPECT_NEAR(c.bodies[1]->Position().x - j->x, -17, 1e-9);
    EXPECT_NEAR(c.bodies[2]->Position().y - j->y, 7, 1e-9);
  }
  EXPECT_NE(jeeps[0]->f_compaund->bodies[1], jeeps[1]->f_compaund->bodies[1]);
  EXPECT_EQ(proto.bodies[0]->Space(), nullptr) << "the prototype is never used itself";
  r.Run(120);
  for (const UnitPtr& j : jeeps)
    for (const auto& joint : j->f_compaund->joints) {
      // Both ends of a pin are anchors on their own bodies, so they are compared in room
      // coordinates, where they should coincide after two seconds of driving forces and floor
      // contact.
      PhysVec a = joint->BodyA()->LocalToWorld(joint->AnchorA());
      PhysVec b = joint->BodyB()->LocalToWorld(joint->AnchorB());
      EXPECT_LT(std::hypot(a.x - b.x, a.y - b.y), 0.5) << "the wheels stay on their hubs";
      // A wheel has radius 4, so its centre rests 4 above the floor's top.
      EXPECT_NEAR(joint->BodyB()->Position().y, 160 - 4, 1) << "the jeep stands on its wheels";
    }
  size_t bodies = f.space->Bodies().size(), joints = f.space->Joints().size();
  f.DrawUnit(*jeeps[0], false);
  EXPECT_EQ(f.space->Bodies().size(), bodies - 3);
  EXPECT_EQ(f.space->Joints().size(), joints - 2);
  EXPECT_FALSE(jeeps[0]->f_body);
  // The unit keeps its compound object after the removal, but emptied, so a test for the pointer
  // alone does not tell whether the jeep has bodies.
  EXPECT_TRUE(jeeps[0]->f_compaund->bodies.empty());
}

TEST(RoomPhysics, CompoundPartsWithoutAreaGetNoBodyAndNoJoint) {
  MapText m;
  Floor(m.Room("main")).Unit("jeep", 200, 120);
  RoundRun r;
  r.Start(m.Text());
  Fzx& f = F(r);
  CompoundProtosIniter reader(f);
  // A hull, a polygon without points, a circle without radius and its pin, a wheel with its pin.
  reader.CreateCompound("<svg><polygon points=\"-28,-2 28,-2 28,10 -28,10\"/><polygon points=\"\"/>"
                        "<circle cx=\"0\" cy=\"0\" r=\"0\"/><path d=\"M 0,0\"/>"
                        "<circle cx=\"17\" cy=\"7\" r=\"4\"/><path d=\"M 17,7\"/></svg>",
                        "hollow");
  // A drawing whose first element has no area: the first part with area is the main body.
  reader.CreateCompound("<svg><circle cx=\"1\" cy=\"1\" r=\"-3\"/><polygon points=\"0,0 9,0 9,9 0,9\"/>"
                        "<circle cx=\"4\" cy=\"12\" r=\"2\"/></svg>",
                        "headless");
  ASSERT_TRUE(f.compoundprotos->count("$hollow"));
  const Compound& hollow = f.compoundprotos->at("$hollow");
  // The hull and the real wheel are left. The circle without radius takes its own pin along; if
  // that pin stayed, the wheel could be tied at 0, 0 instead of 17, 7.
  ASSERT_EQ(hollow.bodies.size(), 2u);
  ASSERT_EQ(hollow.joints.size(), 1u);
  EXPECT_NEAR(hollow.joints[0]->AnchorB().x, 0, 1e-9) << "the wheel keeps its own pin";
  EXPECT_NEAR(hollow.joints[0]->AnchorA().x, 17, 1e-9);
  // Parts are numbered from 1 in drawing order, with the hull as 1.
  EXPECT_EQ(r.Count("[CompoundProtosIniter] Part without area left out of compound hollow: polygon 2"), 1);
  EXPECT_EQ(r.Count("[CompoundProtosIniter] Part without area left out of compound hollow: circle 3"), 1);
  const Compound& headless = f.compoundprotos->at("$headless");
  ASSERT_EQ(headless.bodies.size(), 2u);
  EXPECT_EQ(headless.bodies[0]->Shapes()[0]->Type(), ShapeType::POLYGON);
  // This drawing has no path at all, yet its wheel is joined to the main body.
  ASSERT_EQ(headless.joints.size(), 1u);
  EXPECT_EQ(headless.joints[0]->BodyA(), headless.bodies[0]);

  UnitPtr jeep = Units(r, "jeep").at(0);
  for (const char* shape : {"$hollow", "$headless"}) {
    SCOPED_TRACE(shape);
    // The old compound is taken out before the shape name changes, then the new one is built from
    // the new name.
    f.DrawUnit(*jeep, false);
    jeep->f_shape = shape;
    f.DrawUnit(*jeep, true);
    ASSERT_TRUE(jeep->f_compaund);
    EXPECT_EQ(jeep->f_compaund->bodies.size(), 2u);
    r.Run(60);  // Chipmunk, built with its checks on, would stop the game at the first step
    for (const auto& body : jeep->f_compaund->bodies) EXPECT_TRUE(std::isfinite(body->Position().y));
    // The slack of 2 covers the wheel of the first drawing: it reaches 7 + 4 = 11, one pixel below
    // the hull's bottom at 10, and so holds the hull slightly off the floor.
    EXPECT_NEAR(jeep->f_body->Bounds().Bottom(), 160, 2) << "the hull rests on the floor";
  }
}

TEST(RoomPhysics, TheDebugDrawingShowsTheViewAndARoomSwitchHidesItUntilTwoPresses) {
  MapText m;
  Floor(m.Room("main"));
  m.Room("cave");
  RoundRun r;
  r.Start(m.Text());
  Fzx& f = F(r);
  // Looked up anew on each call, because turning the view on or off and switching rooms replace or
  // remove the drawing. It gives null while there is none.
  auto drawing = [] { return std::dynamic_pointer_cast<Shape>(Sys::screen->swf->GetChildByName("fzx_debug")); };
  f.TurnOnDebug();
  EXPECT_TRUE(r.Has("[G.Fzx] Fzx debug is ON"));
  ASSERT_TRUE(drawing());
  r.Run(2);
  EXPECT_FALSE(drawing()->Commands().empty()) << "the floor under the hero is drawn";
  std::vector<DebugLine> all;
  f.space->DebugDraw(all);
  // DebugDraw lists the lines of the whole space. The floor is 79 tiles long and most of it lies
  // outside the view, so less than half may remain.
  EXPECT_LT(drawing()->Commands().size(), all.size() / 2) << "the floor far from the view is left out";
  EXPECT_EQ(drawing()->x, Game::screen->game_off_x);
  EXPECT_EQ(drawing()->scale_x, Game::screen->game_scale);
  r.Round().SwitchRoom("cave", 0, 0);
  EXPECT_FALSE(drawing());
  // The switch removes the drawing but leaves the flag set. The next press therefore turns the
  // flag off with nothing to hide, and the one after it brings the drawing back.
  EXPECT_TRUE(f.debug);
  f.TurnOnDebug();
  EXPECT_TRUE(r.Has("[G.Fzx] Fzx debug is OFF"));
  EXPECT_FALSE(drawing());
  f.TurnOnDebug();
  EXPECT_TRUE(drawing());
}

TEST(RoomPhysics, ARailWaySteersTheUnitsBody) {
  MapText m;
  Floor(m.Room("main")).Unit("lift", 100, 100);
  RoundRun r;
  r.Start(m.Text());
  Unit& lift = *Units(r, "lift")[0];
  lift.x = 0;  // the body's position counts, not the unit's record
  lift.iq = 0;  // no elevator brain: only the way moves it
  lift.speed = 32;
  lift.f_body->SetPosition({104, 100});
  Way way;
  way.AddWayPoint(168, 100, false);
  way.MoveToNext(lift);
  // From the body at 104 to the point at 168 is 64 pixels, 2 seconds at speed 32. Measured from
  // the unit's record at 0 it would be 168 / 32 = 5.25.
  EXPECT_DOUBLE_EQ(lift.iq_timer, 2);
  EXPECT_EQ(lift.f_body->Velocity(), (PhysVec{32, 0}));
  r.Run(30);
  // 30 frames are half a second, and half of 32 is 16 pixels.
  EXPECT_NEAR(lift.f_body->Position().x, 104 + 16, 1e-6) << "a kinematic body keeps its velocity";
}

TEST(RoomPhysics, ATouchRunsItsLineWithTheTouchingUnitAsThat) {
  MapText m;
  Floor(m.Room("main")).Unit("zombie", 200, 100).Unit("zombie", 300, 100).Trigger("on_touch=that set rage", 190, 120, 20, 40);
  RoundRun r;
  r.Start(m.Text());
  auto z = Units(r, "zombie");
  // No recording hook is set here, so the trigger's line is really carried out. The first zombie
  // falls through x 190 to 210, where the trigger is, and the second at 300 stays outside.
  r.Run(60);
  EXPECT_TRUE(z[0]->data.Has(Data::RAGE)) << "the unit that entered the trigger is that";
  EXPECT_FALSE(z[1]->data.Has(Data::RAGE));
  EXPECT_FALSE(TriggerAt(r, 190)->data.Has(Data::RAGE));
}
