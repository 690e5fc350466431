#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "Game.h"
#include "amap/Light.h"
#include "amap/Map.h"
#include "amap/Room.h"
#include "amap/Teams.h"
#include "amap/Unit.h"
#include "game_core/BulletsLogic.h"
#include "game_core/FieldRay.h"
#include "game_core/FxLogic.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/RayShot.h"
#include "game_core/screen/Field.h"
#include "game_core/screen/fxsfield/Chip.h"
#include "game_core/screen/fxsfield/IFxMc.h"
#include "parts/fx/Particle.h"
#include "parts/weapons/Bullet.h"
#include "parts/weapons/FieldBullet.h"
#include "parts/weapons/WeArePons.h"
#include "support/Headless.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

namespace {
RoundRun::Options WithView() {
  RoundRun::Options o;
  o.with_view = true;
  return o;
}

struct ViewRound {
  RoundRun r{WithView()};
  ViewRound() {
    MapText m;
    auto& main = m.Room("main");
    for (int x = -10; x < 40; ++x) main.Tile(4, x, 8, "wls.steel");
    main.Unit("lootbox", 60, 100);
    r.Start(m.Text());
    for (const UnitPtr& u : r.Round().map->room->units) u->iq = u->motion_id = 0;  // it stands still
    r.Run(20);
  }
  Logic& L() { return r.L(); }
  BulletsLogic& B() { return *L().bullets_logic; }
  SpritePtr Fx() { return r.Round().field->Layer(Map::LAYER_FX); }
  int Clips() {
    const auto& c = Fx()->Children();
    return int(std::count_if(c.begin(), c.end(), [](const DisplayObjectPtr& o) { return dynamic_cast<IFxMc*>(o.get()); }));
  }
  // The screen pixel that shows a field point.
  uint32_t PixelAt(double fx, double fy) {
    Point2 p = Fx()->LocalToGlobal({fx, fy});
    return r.H().ReadPixel(int(std::floor(p.x)), int(std::floor(p.y)));
  }
  // A free point in the view (330 x 200 field px about the hero), left of and above the hero.
  PhysVec Free() {
    const Unit& hero = *L().player_logic->mainunit;
    return {hero.x - 100, hero.y - 30};
  }
};

int R(uint32_t c) { return int(c >> 16 & 0xFF); }
int G(uint32_t c) { return int(c >> 8 & 0xFF); }
int B(uint32_t c) { return int(c & 0xFF); }
}  // namespace

// What the player sees: a flying bullet's picture where it is, a beam stretched over its length.
TEST(BulletsView, ABulletAndABeamAreDrawnWhereTheyAre) {
  ViewRound t;
  const PhysVec p = t.Free();
  const uint32_t sky = t.PixelAt(p.x - 2, p.y - 1);
  auto b = t.B().MakeFieldBullet(p.x, p.y, Bullet::BR_RIFFLE, 0, Teams::PLAYER);
  b->vec = {0, 0};  // it stays put
  b->life_time = 100;
  t.r.Run(1);
  EXPECT_EQ(b->pix->Parent(), t.Fx().get());
  // "6x4" has its pivot at 7, 3: the point 2 left of and 1 above the bullet is its bright head.
  const uint32_t head = t.PixelAt(p.x - 2, p.y - 1);
  EXPECT_NE(head, sky);
  EXPECT_GT(R(head), 220);
  EXPECT_GT(G(head), 190);
  EXPECT_LT(B(head), 170);
  b->life_time = 0;
  t.r.Run(1);
  EXPECT_EQ(t.PixelAt(p.x - 2, p.y - 1), sky);
  // A beam of "rak2000" along the row 10 px above: red over its 128 px, nothing past its end.
  const double y = p.y - 10;
  Weapon gun = *Game::wp->Gun("rak2000");
  gun.scatter = 0;
  const uint32_t before_mid = t.PixelAt(p.x + 64, y), before_past = t.PixelAt(p.x + 132, y);
  RayShot(gun, p.x, y, 0, Teams::PLAYER, nullptr);
  t.r.Run(1);
  ASSERT_EQ(t.L().fx_logic->rays.size(), 1u);
  EXPECT_EQ(t.L().fx_logic->rays[0]->Parent(), t.Fx().get());
  for (double dx : {2.0, 64.0, 120.0}) {
    const uint32_t c = t.PixelAt(p.x + dx, y);
    EXPECT_GT(R(c), 200) << dx;
    EXPECT_LT(G(c), 140) << dx;
  }
  EXPECT_NE(t.PixelAt(p.x + 64, y), before_mid);
  EXPECT_EQ(t.PixelAt(p.x + 132, y), before_past);
  t.r.Run(10);
  EXPECT_TRUE(t.L().fx_logic->rays.empty());
  EXPECT_EQ(t.PixelAt(p.x + 64, y), before_mid);
}

TEST(BulletsView, BlastEffectsFollowThePowerAndTheWater) {
  ViewRound t;
  const PhysVec p = t.Free();
  struct Case {
    int power;
    bool under_water;
    int clips;  // pairs of blast effects
  } cases[] = {{32, false, 12}, {1000, false, 12}, {5, false, 4}, {12, false, 6}, {32, true, 2}};
  for (const Case& c : cases) {
    Gh::WATER = c.under_water ? int(p.y) - 10 : 0;
    const int before = t.Clips();
    t.B().Blow(c.power, int(p.x), int(p.y));
    EXPECT_EQ(t.Clips() - before, c.clips) << c.power << (c.under_water ? " under water" : "");
  }
  Gh::WATER = 0;
  const int before = t.Clips();
  t.L().fx_logic->PlaceFx(p.x, p.y, 0, 0);  // no effect
  t.L().fx_logic->PlaceFx(p.x, p.y, 0, 99);  // no such effect
  EXPECT_EQ(t.Clips(), before);
}

TEST(BulletsView, ADeadBulletLeavesItsPictureAndPlaysItsEndEffect) {
  ViewRound t;
  const PhysVec p = t.Free();
  t.r.Run(60);  // earlier clips have played out
  const int before = t.Clips();
  auto b = t.B().MakeFieldBullet(p.x, p.y, Bullet::BR_RIFFLE, 0, Teams::PLAYER);  // end effect 1
  b->life_time = 0;
  EXPECT_EQ(b->pix->Parent(), t.Fx().get());
  t.r.Run(1);
  EXPECT_EQ(b->pix->Parent(), nullptr);
  ASSERT_EQ(t.Clips(), before + 1);
  const auto& kids = t.Fx()->Children();
  auto clip = std::find_if(kids.rbegin(), kids.rend(), [](const DisplayObjectPtr& o) { return dynamic_cast<IFxMc*>(o.get()); });
  EXPECT_EQ((*clip)->x, p.x);
  EXPECT_EQ((*clip)->y, p.y);
}

TEST(BulletsView, ChipsStandOnTheEffectLayerUntilTheyDie) {
  ViewRound t;
  const PhysVec p = t.Free();
  t.L().fx_logic->AddChip(3, Particle::WOOD, p.x, p.y, 0, 2);
  ASSERT_EQ(t.L().fx_logic->chips.size(), 3u);
  std::shared_ptr<Chip> c = t.L().fx_logic->chips.back();
  EXPECT_EQ(c->Parent(), t.Fx().get());
  t.r.Run(170);  // at most 2.5 s of life
  EXPECT_TRUE(t.L().fx_logic->chips.empty());
  EXPECT_EQ(c->Parent(), nullptr);
}

// A burning unit shows flames now and then, each with a short flash light, whether or not light
// effects are on.
TEST(BulletsView, ABurningUnitFlamesAndFlashes) {
  ViewRound t;
  Gh::ACTIVE_LIGHT = false;
  UnitPtr z;
  for (const UnitPtr& u : t.r.Round().map->room->units)
    if (u->name == "lootbox") z = u;
  ASSERT_TRUE(z && z->visual);
  z->hp_basic = 0;  // it burns without breaking
  z->fireproof = false;
  int flashes = 0, clips = 0;
  for (int f = 0; f < 40; ++f) {
    z->infire = 10;
    const int before = t.Clips();
    t.r.Run(1);
    clips += t.Clips() > before;
    for (const LightPtr& l : t.r.Round().map->room->lights)
      if (l->color == 0xFFFADE && l->scale_x == 2 && l->alpha > 0.6) ++flashes;
  }
  EXPECT_GT(clips, 3);
  EXPECT_GT(flashes, 3);
  EXPECT_LT(clips, 30);  // sometimes, not always: 0.3 a frame
}
