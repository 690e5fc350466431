#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Map.h"
#include "amap/Tags.h"
#include "amap/Unit.h"
#include "game_core/Fg.h"
#include "parts/weapons/FieldBullet.h"
#include "game_core/FieldGuiLogic.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/MapLogic.h"
#include "game_core/MapTeleportation.h"
#include "game_core/PlayerLogic.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/screen/mapbits/StrMapBit.h"
#include "parts/weapons/Bullet.h"
#include "platform/physics/PhysBody.h"
#include "support/MapText.h"
#include "sys/Display.h"
#include "sys/GpuStage.h"
#include "sys/Sys.h"
#include "sys/TextureAtlas.h"
#include "support/RoundRun.h"

namespace {
MapLogic& ML(RoundRun& r) { return *r.L().map_logic; }
MapBitPtr Solid(RoundRun& r, int x, int y) { return r.Round().map->room->Tile(x, y, Map::LAYER_MB_SOLID); }
// The round's atlas: the screen's, or the global one of a round without a screen.
const TextureAtlas& Atlas() {
  const TextureAtlas* a = Sys::screen && Sys::screen->str && Sys::screen->str->atlas ? Sys::screen->str->atlas.get()
                                                                                    : TextureAtlas::global.get();
  if (!a) throw std::runtime_error("the round has no atlas yet: start it first");
  return *a;
}

// The room build gives solid tiles their bodies; one that has none gets a body of its cell.
void GiveBody(MapBit& mb) {
  if (mb.f_body) return;
  mb.f_body = PhysBody::Make(BodyKind::STATIC);
  mb.f_body->AddBox({0, 0, 16, 16});
  mb.f_body->SetPosition({mb.x * 16, mb.y * 16});
}

FieldBullet Shot(int damage, double block_mult, double add_fire) {
  FieldBullet b;
  b.vec = {4, 0};
  b.damage = damage;
  b.bullet = std::make_shared<Bullet>("test");
  b.bullet->block_damage_mult = block_mult;
  b.bullet->add_fire = add_fire;
  return b;
}
}  // namespace

TEST(MapLogic, BurningDamagesUntilDestroyedOrBurntOut) {
  RoundRun r;
  MapText m;
  auto& room = m.Room("main");
  room.Tile(4, 2, 5, "wls.flrwood").Tile(4, 3, 5, "wls.flrwood").Tile(4, 4, 5, "wls.flrwood").Tile(4, 5, 5, "wls.steel");
  for (int x = -4; x <= 4; ++x) room.Tile(4, x, 3, "wls.steel");  // a floor under the hero, who must not fall out
  r.Start(m.Text());
  MapBitPtr weak = Solid(r, 2, 5), hard = Solid(r, 3, 5), bare = Solid(r, 4, 5), steel = Solid(r, 5, 5);
  for (const MapBitPtr& mb : {weak, hard, steel}) GiveBody(*mb);
  if (bare->f_body) r.Round().fzx->DrawMb(*bare, false);
  weak->hp = 10;
  hard->hp_basic = 0;  // locked: burns without damage
  // A fire bullet sets burning bits alight (once in the list however often hit); steel does not burn.
  ML(r).BulletHitMapBit(Shot(0, 1, 2), weak);
  ML(r).BulletHitMapBit(Shot(0, 1, 2), weak);
  ML(r).BulletHitMapBit(Shot(0, 1, 1), hard);
  ML(r).BulletHitMapBit(Shot(0, 1, 2), bare);
  ML(r).BulletHitMapBit(Shot(0, 1, 2), steel);
  EXPECT_EQ(ML(r).firedmapbits, (std::vector<MapBitPtr>{weak, hard, bare}));
  EXPECT_EQ(weak->infire, 4);
  // The bodiless one leaves at the first frame; 10 hit points at 0.3 a frame last 34 frames.
  r.Run(1);
  EXPECT_EQ(ML(r).firedmapbits.size(), 2u);
  int gone = -1;
  for (int f = 1; f < 60 && gone < 0; ++f) {
    r.Run(1);
    if (!Solid(r, 2, 5)) gone = f + 1;
  }
  EXPECT_EQ(gone, 34);
  EXPECT_EQ(ML(r).firedmapbits, std::vector<MapBitPtr>{hard});
  EXPECT_EQ(r.Round().map->GetTag(2, 5), Tags::NONE);
  // The locked one burns out after its second without losing a point.
  double hp = hard->hp;
  r.Run(30);
  EXPECT_TRUE(ML(r).firedmapbits.empty());
  EXPECT_EQ(Gh::MULT, 1);
  EXPECT_EQ(hard->hp, hp);
  EXPECT_EQ(Solid(r, 3, 5), hard);
}

TEST(MapLogic, BulletsDamageByTheBlockFactorOnScreenOrNot) {
  RoundRun r;
  MapText m;
  m.Room("main").Tile(4, 2, 2, "wls.brick").Tile(4, 3, 2, "wls.pillar");
  r.Start(m.Text());
  MapBitPtr brick = Solid(r, 2, 2), pillar = Solid(r, 3, 2);
  ASSERT_EQ(brick->hp, 50);
  ASSERT_EQ(brick->visual, nullptr);  // a round without a view: nothing is on screen
  ML(r).BulletHitMapBit(Shot(20, 1.5, 0), brick);
  EXPECT_EQ(brick->hp, 20);
  ML(r).BulletHitMapBit(Shot(20, 1.5, 0), pillar);  // hp_basic 0: indestructible
  EXPECT_EQ(pillar->hp, 0);
  EXPECT_EQ(Solid(r, 3, 2), pillar);
  ML(r).BulletHitMapBit(Shot(20, 1, 0), brick);
  EXPECT_EQ(Solid(r, 2, 2), nullptr);
}

// The tile is marked dying before its "on_death" runs: scripts that destroy it again, or a neighbour
// whose own script destroys it, find it dying and nothing recurses or dies twice.
TEST(MapLogic, ADeathScriptCannotKillItsTileTwiceOrRecurse) {
  RoundRun r;
  MapText m;
  m.Room("main").Tile(4, 2, 2, "wls.brick").Tile(4, 3, 2, "wls.brick").Tile(4, 4, 2, "wls.brick").Tile(4, 9, 9, "wls.steel");
  r.Start(m.Text());
  MapBitPtr a = Solid(r, 2, 2), b = Solid(r, 3, 2), c = Solid(r, 4, 2);
  a->on_death = "a";
  b->on_death = "b";
  c->on_death = "c";
  std::map<std::string, int> deaths;
  GrubwickTheGame::services.run_script = [&](const std::shared_ptr<OnS>& o, const std::string& event) {
    ASSERT_EQ(event, "on_death");
    ++deaths[o->on_death];
    MapLogic& ml = *Game::g->logic->map_logic;
    auto self = std::static_pointer_cast<MapBit>(o);
    EXPECT_TRUE(ml.Dying(*self));
    EXPECT_EQ(Game::g->map->room->Tile(int(self->x), int(self->y), 4), self);  // it still stands
    ml.KillMapBit(self);  // itself again
    if (o->on_death == "a") ml.KillMapBit(b);
    if (o->on_death == "b") {
      ml.KillMapBit(a);  // back to the first, still dying
      ml.KillMapBit(c);
    }
    if (o->on_death == "c") Game::g->map->SwitchMapBit(4, 2, 4, 0, 1, Bit::Bits.at("wls.steel"));
  };
  ML(r).KillMapBit(a);
  EXPECT_EQ(deaths, (std::map<std::string, int>{{"a", 1}, {"b", 1}, {"c", 1}}));
  EXPECT_EQ(Solid(r, 2, 2), nullptr);
  EXPECT_EQ(Solid(r, 3, 2), nullptr);
  // c's script put steel in its cell: that new tile stays.
  ASSERT_NE(Solid(r, 4, 2), nullptr);
  EXPECT_EQ(Solid(r, 4, 2)->bit->name, "wls.steel");
  EXPECT_FALSE(ML(r).Dying(*a));
  ML(r).KillMapBit(a);  // gone: nothing happens
  EXPECT_EQ(deaths["a"], 1);
}

TEST(MapLogic, ADeathScriptThatLeavesTheRoomStillEmptiesItsCell) {
  RoundRun r;
  MapText m;
  m.Room("main").Tile(4, 2, 2, "wls.brick");
  m.Room("cave").Tile(4, 2, 2, "wls.brick");
  r.Start(m.Text());
  MapBitPtr a = Solid(r, 2, 2);
  a->on_death = "leave";
  GiveBody(*a);
  GrubwickTheGame::services.run_script = [](const std::shared_ptr<OnS>&, const std::string&) {
    Game::g->SwitchRoom("cave", 0, 0);
  };
  ML(r).KillMapBit(a);
  EXPECT_EQ(r.Digest().room, "cave");
  EXPECT_EQ(r.Round().map->rooms.at("main")->Tile(2, 2, 4), nullptr);
  EXPECT_NE(r.Round().map->rooms.at("cave")->Tile(2, 2, 4), nullptr);
  EXPECT_EQ(a->f_body, nullptr);
}

TEST(MapLogic, ABridgeDropsExactlyItsUnsupportedRun) {
  struct Case {
    const char* row;    // cells 0 to 6 of row 5: W steel wall, B bridge, . nothing
    const char* below;  // row 6
    int kill;           // the cell destroyed
    const char* after;  // row 5 afterwards
  };
  const Case cases[] = {
      {"WBBBBBW", ".......", 3, "WBB.BBW"},  // anchored at both ends
      {".BBBBBW", ".......", 3, "....BBW"},  // only on the right: the left run falls
      {"WBBBBB.", ".......", 3, "WBB...."},  // only on the left
      {".BBBBB.", "..B....", 3, ".BB...."},  // a bridge tile on a bridge below holds
      {".BBBBB.", "....W..", 3, "....BB."},  // a wall below the next cell holds the right side
      {".BBB.BB", ".......", 2, ".....BB"},  // no chain: the run beyond the gap is not checked
      {"BBBBBBB", ".......", 0, "......."},
  };
  RoundRun r;
  MapText m;
  m.Room("main").Tile(4, 0, 20, "wls.steel").Tile(4, 2, 20, "grf.bridge");  // the two bits in the catalogue
  r.Start(m.Text());
  Map& map = *r.Round().map;
  const BitPtr wall = Bit::Bits.at("wls.steel"), bridge = Bit::Bits.at("grf.bridge");
  for (const Case& c : cases) {
    for (int x = 0; x < 7; ++x)
      for (int y : {5, 6}) {
        map.SwitchMapBit(x, y, 4, 0, 1, nullptr);
        char k = y == 5 ? c.row[x] : c.below[x];
        if (k != '.') map.SwitchMapBit(x, y, 4, 0, 1, k == 'W' ? wall : bridge);
      }
    ASSERT_EQ(map.GetTag(1, 5), c.row[1] == 'B' ? Tags::BRIDGE : c.row[1] == 'W' ? Tags::WALL : 0);
    ML(r).KillMapBit(Solid(r, c.kill, 5));
    std::string after;
    for (int x = 0; x < 7; ++x) {
      MapBitPtr mb = Solid(r, x, 5);
      after += !mb ? '.' : mb->bit->name == "grf.bridge" ? 'B' : 'W';
    }
    EXPECT_EQ(after, c.after) << c.row << " / " << c.below << " kill " << c.kill;
  }
}

TEST(MapLogic, AboutOneShippedBridgeTileInTenFallsAsDebrisWithItsPictureAndFullHitPoints) {
  // A hundred lone planks, none beside another, so each dies on its own through its own death script.
  RoundRun r;
  MapText m;
  MapText::RoomText& room = m.Room("main");
  for (int i = 0; i < 100; ++i) room.Tile(4, 2 * (i % 10), 2 * (i / 10), "grf.bridge");
  r.Start(m.Text());
  Room& main = *r.Round().map->room;
  const size_t before = main.units.size();
  int debris = 0;
  for (int i = 0; i < 100; ++i) {
    MapBitPtr plank = Solid(r, 2 * (i % 10), 2 * (i / 10));
    ASSERT_NE(plank, nullptr);
    ASSERT_EQ(plank->on_death, "this convert to_unit 10");
    plank->hp = 1;  // hurt: the debris still gets the tile's full hit points
    const std::string picture = StrMapBit::PictureName(*plank);
    const double full = plank->hp_basic;
    ML(r).KillMapBit(plank);
    EXPECT_EQ(Solid(r, 2 * (i % 10), 2 * (i / 10)), nullptr);
    if (main.units.size() == before + debris) continue;
    ASSERT_EQ(main.units.size(), before + debris + 1);
    const UnitPtr u = main.units.back();
    ++debris;
    EXPECT_TRUE(u->force_texture);
    EXPECT_EQ(u->texture, picture);
    EXPECT_NE(Atlas().Find(u->texture), nullptr) << u->texture;
    EXPECT_DOUBLE_EQ(u->hp_basic, 30);
    EXPECT_DOUBLE_EQ(u->hp, full);
    EXPECT_EQ(u->f_type, "dynamic");
  }
  EXPECT_GE(debris, 1);
  EXPECT_LE(debris, 30);
}

TEST(MapLogic, WaypointsLeadInTheirOrderAndTheArrowStaysNearThePlayer) {
  RoundRun r;
  MapText m;
  // Tile centres: number 3 at (40, 8), 1 at (200, 8), 2 at (8, 104), 0 at (72, 72).
  m.Room("main")
      .Tile(7, 2, 0, "lgc.waypoint", "3")
      .Tile(7, 12, 0, "lgc.waypoint", "1")
      .Tile(7, 0, 6, "lgc.waypoint", "2")
      .Tile(7, 4, 4, "lgc.waypoint", "0");
  m.Room("cave");
  r.Start(m.Text());
  Room& room = *r.Round().map->room;
  std::vector<int> order;
  for (const PlayerWP& w : room.waypoints) order.push_back(w.id);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  UnitPtr hero = r.L().player_logic->mainunit;
  ASSERT_NE(hero, nullptr);
  r.Run(1);
  auto arrow = room.waypoints[0].gi;
  ASSERT_NE(arrow, nullptr);
  double angle = std::atan2(8.0, 200.0);
  EXPECT_NEAR(arrow->x, 64 * std::cos(angle), 1e-9);
  EXPECT_NEAR(arrow->y, 64 * std::sin(angle), 1e-9);
  EXPECT_NEAR(arrow->rotation, angle, 1e-12);
  // A room switch removes every element; coming back shows the arrow again.
  r.Round().SwitchRoom("cave", 0, 0);
  EXPECT_TRUE(r.L().gui_logic->elements.empty());
  EXPECT_EQ(room.waypoints[0].gi, nullptr);
  r.Round().SwitchRoom("main", 0, 0);
  hero = r.L().player_logic->mainunit;
  r.Run(1);
  ASSERT_NE(room.waypoints[0].gi, nullptr);
  // Within 10 pixels the waypoint is passed at once, its arrow shrinks away, the next one leads.
  MapTeleportation("main", 195, 15);
  arrow = room.waypoints[0].gi;
  r.Run(1);
  EXPECT_EQ(room.waypoints.size(), 2u);
  EXPECT_EQ(arrow->on_frame, Fg::SCALE_DOWN);
  r.Run(1);
  ASSERT_EQ(room.waypoints[0].id, 2);
  ASSERT_NE(room.waypoints[0].gi, nullptr);
  // Without a controlled unit the arrow goes and the waypoint stays.
  r.L().player_logic->mainunit.reset();
  r.Run(1);
  EXPECT_EQ(room.waypoints[0].gi, nullptr);
  EXPECT_EQ(room.waypoints.size(), 2u);
}

TEST(MapLogic, TheLineTestLooksAtUpToSixteenCellsFromTheStart) {
  RoundRun r;
  MapText m;
  m.Room("main").Tile(4, 0, 0, "wls.steel").Tile(4, 5, 2, "wls.steel").Tile(4, 20, 3, "wls.steel").Tile(0, 3, 5, "grf.iqwall");
  r.Start(m.Text());
  struct Case {
    double x, y, tx, ty;
    bool free;
  };
  const Case cases[] = {
      {8, 8, 20, 8, true},       // under 16 px apart: nothing is tested, even from inside a wall
      {8, 8, 24, 8, false},      // 16 px: the start cell (a wall) is tested
      {24, 40, 120, 40, false},  // the wall at column 5 of row 2
      {24, 40, 88, 40, true},    // stops before it: cells 1 to 4
      {8, 56, 400, 56, true},    // 16 cells at most: the wall at column 20 is beyond
      {8, 72, 88, 152, true},                          // down and right on the diagonal from (0, 4)
      {8, 40, 88, 136, false},                         // through the turrets' wall at (3, 5)
      {8 + 16 * 6, 8 + 16 * 8, 8, 8 + 16 * 2, false},  // up and left on the diagonal through (3, 5)
      {50, 50, 50, 50, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ML(r).FreeWayChekSimple(c.x, c.y, c.tx, c.ty), c.free) << c.x << "," << c.y << " -> " << c.tx << "," << c.ty;
}

TEST(MapLogic, TilesAddedInPlayAndTheWaterOfEachRoom) {
  RoundRun r;
  MapText m;
  m.Room("main").Tile(7, 1, 9, "lgc.h2o");
  m.Room("dry").Tile(4, 0, 0, "wls.steel").Tile(0, 0, 1, "brk.caveb");  // in the catalogue of the round
  r.Start(m.Text());
  EXPECT_EQ(Gh::WATER, 9 * 16 + 8);
  Map& map = *r.Round().map;
  ML(r).AddMapBit(5, 5, Map::LAYER_MB_BACK_AUTO, 0, 1, "wls.no_such_bit", false);
  EXPECT_EQ(map.room->TileCount(), 0u);  // the logic tile went after its load script
  ML(r).AddMapBit(40, 90, Map::LAYER_MB_BACK_AUTO, 0, 1, "wls.steel", true);  // pixels: cell (2, 5)
  ASSERT_NE(map.room->Tile(2, 5, Map::LAYER_MB_SOLID), nullptr);            // a solid bit goes to layer 4
  EXPECT_EQ(map.GetTag(2, 5), Tags::WALL);
  ML(r).AddMapBit(3, 5, Map::LAYER_MB_BACK_AUTO, 0, 1, "brk.caveb", false);
  EXPECT_NE(map.room->Tile(3, 5, Map::LAYER_MB_BACK_AUTO), nullptr);
  r.Round().SwitchRoom("dry", 0, 0);
  EXPECT_EQ(Gh::WATER, 0);
}
