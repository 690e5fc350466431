/*
 * Builds bodies from hand-made units, tiles and triggers in an otherwise empty physics room and
 * compares their shapes, materials, joints and positions with worked-out numbers. The tests set an
 * object's fields first and then call a Draw function with true, which builds the body from the
 * fields as they are at that moment; false takes the body away again. The fixture enters the room
 * before each test, so a space with a world body and a view sensor is already there and is part of
 * the body counts. The later tests use the same facade for the room's gravity and its water.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>

#include "amap/Data.h"
#include "amap/MapBit.h"
#include "amap/Room.h"
#include "amap/Trigger.h"
#include "amap/Unit.h"
#include "game_core/fzxphys/CustomShapeIniter.h"
#include "game_core/fzxphys/Fzx.h"
#include "support/UnitsFixture.h"

namespace {
// A room space with nothing in it but the view sensor, the facade standing alone.
struct RoomBodies : UnitsFixture {
  // Declared before fzx, so it is destroyed after it. It holds no tiles, which leaves it without
  // an extent; the water test relies on that.
  Room room;
  Fzx fzx;
  void SetUp() override {
    UnitsFixture::SetUp();
    fzx.SwitchRoom(room, 100, 100, 0, 0);
  }
  // An empty shape name gives a box of w by h, a name with a leading # a drawn shape. The unit
  // sits at 0, 0 until a test moves it, which must happen before DrawUnit for the body to start
  // there.
  static std::shared_ptr<Unit> Make(const std::string& shape, int w, int h, double scale = 1, bool solid = true) {
    auto u = std::make_shared<Unit>("probe", 0, 0, 0, scale, false);
    u->f_shape = shape;
    u->width = w;
    u->height = h;
    u->solid = solid;
    return u;
  }
  static double Density(const PhysBody& b) { return b.Shapes().front()->Material().density; }
};

// The offsets are relative to the body, so they stay the same wherever the unit is placed.
std::vector<std::pair<PhysVec, double>> Circles(const PhysBody& b) {
  std::vector<std::pair<PhysVec, double>> out;
  for (const auto& s : b.Shapes())
    if (s->Type() == ShapeType::CIRCLE) out.push_back({s->Offset(), s->Radius()});
  return out;
}
}  // namespace

TEST_F(RoomBodies, BuiltInShapesAreCentredOnTheBodysOrigin) {
  // A dcir is two circles along the longer side, with half the shorter side as radius: 32 x 16
  // gives radius 8 and centres at 16 - 8 = 8 on both sides, 10 x 14 gives radius 5 and centres 7 -
  // 5 = 2 up and down. With equal sides both centres would coincide, so one circle is left. A
  // plain circle takes its radius from the width, 12 / 2 = 6, and ignores the height of 30.
  struct Case {
    const char* shape;
    int w, h;
    std::vector<std::pair<PhysVec, double>> circles;
    const char* shape_after;
  } cases[] = {
      {"dcir", 32, 16, {{{-8, 0}, 8}, {{8, 0}, 8}}, "dcir"},
      {"dcir", 10, 14, {{{0, -2}, 5}, {{0, 2}, 5}}, "dcir"},
      {"dcir", 16, 16, {{{0, 0}, 8}}, "circle"},  // becomes a circle for good
      {"circle", 12, 30, {{{0, 0}, 6}}, "circle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
    auto u = Make(c.shape, c.w, c.h);
    u->x = 50;
    u->y = 60;
    fzx.DrawUnit(*u, true);
    ASSERT_TRUE(u->f_body);
    auto got = Circles(*u->f_body);
    ASSERT_EQ(got.size(), c.circles.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].first.x, c.circles[i].first.x, 1e-9);
      EXPECT_NEAR(got[i].first.y, c.circles[i].first.y, 1e-9);
      EXPECT_DOUBLE_EQ(got[i].second, c.circles[i].second);
    }
    EXPECT_EQ(u->f_shape, c.shape_after);
    EXPECT_EQ(u->f_body->Position(), (PhysVec{50, 60}));
    EXPECT_EQ(u->f_body->Space(), fzx.space.get());
    EXPECT_EQ(Fzx::OnsOf(*u->f_body), u);
  }
  // A box: from its corner to its size, then centred.
  auto box = Make("", 10, 6);
  fzx.DrawUnit(*box, true);
  PhysRect b = box->f_body->Bounds();
  EXPECT_DOUBLE_EQ(b.x, -5);
  EXPECT_DOUBLE_EQ(b.y, -3);
  EXPECT_DOUBLE_EQ(b.width, 10);
}

TEST_F(RoomBodies, ASolidBodyWeighsItsObjectsOwnMass) {
  // Mass 50 on 10 x 10 at scale 2: 50 kg over 400 square pixels.
  auto u = Make("", 10, 10, 2);
  u->mass = 50;
  u->friction = 0.3;
  u->elasticity = 0.5;
  fzx.DrawUnit(*u, true);
  ASSERT_TRUE(u->f_body);
  // 50 / 400 * 1000 = 125. The scaled area counts; the unscaled 100 square pixels would give 500.
  EXPECT_DOUBLE_EQ(Density(*u->f_body), 125);
  EXPECT_NEAR(u->real_mass, 50, 1e-9);
  EXPECT_NEAR(u->f_body->Bounds().width, 20, 1e-9);
  const PhysMaterial& m = u->f_body->Shapes().front()->Material();
  EXPECT_DOUBLE_EQ(m.dynamic_friction, 0.3);
  // Static friction is twice the unit's friction value.
  EXPECT_DOUBLE_EQ(m.static_friction, 0.6);
  EXPECT_DOUBLE_EQ(m.elasticity, 0.5);

  // A placed tile takes its shape from its bit but weighs its own mass (50), not the bit's.
  auto bit = std::make_shared<Bit>();
  bit->width = bit->height = 16;
  bit->pivot_x = bit->pivot_y = 8;
  bit->solid = true;
  bit->mass = 1900;
  // Column 2 and row 3 on the grid of 16 pixels, so the tile's corner belongs at 32, 48. The pivot
  // of 8, 8 must not shift it.
  auto mb = std::make_shared<MapBit>(2, 3, 4, bit, 0, 1, "");
  mb->solid = true;
  fzx.DrawMb(*mb, true);
  ASSERT_TRUE(mb->f_body);
  EXPECT_EQ(mb->f_body->Kind(), BodyKind::STATIC);
  // 50 / 256 * 1000 is about 195; the bit's mass of 1900 would give about 7422.
  EXPECT_NEAR(Density(*mb->f_body), 50.0 / 256 * 1000, 1e-9);
  PhysRect tb = mb->f_body->Bounds();
  EXPECT_DOUBLE_EQ(tb.x, 32);
  EXPECT_DOUBLE_EQ(tb.y, 48);

  // A non-solid object keeps the default material.
  auto ghost = Make("", 10, 10, 1, false);
  ghost->mass = 5000;
  fzx.DrawUnit(*ghost, true);
  EXPECT_DOUBLE_EQ(Density(*ghost->f_body), PhysMaterial().density);
  // The real mass is worked out for solid objects, so here it stays not a number and the mass of
  // 5000 has no effect.
  EXPECT_TRUE(std::isnan(ghost->real_mass));

  fzx.DrawMb(*mb, false);
  EXPECT_FALSE(mb->f_body);
  EXPECT_EQ(fzx.space->Bodies().size(), 4u) << "world, view sensor and two units";
}

TEST_F(RoomBodies, ASolidWithoutAreaGetsNoBodyAndALoggedLine) {
  // Density is mass over area, and a width of 0 leaves no area to divide by.
  auto flat = Make("", 0, 16);
  fzx.DrawUnit(*flat, true);
  EXPECT_FALSE(flat->f_body);
  EXPECT_TRUE(Logged("[OnsBodyBuilder] No body for probe: a solid object whose shapes enclose no area"));
  // A drawing whose only outline is degenerate leaves an entry without shapes: the same.
  CustomShapeIniter(fzx).CreateShape("<svg><polygon points=\"0,0 5,5 10,10\"/><circle r=\"0\"/></svg>", "line");
  // The points lie on one line and the circle's radius is 0, yet the name is registered. Finding
  // an entry is therefore no proof of a usable shape, and the builder has to look at the area as
  // well.
  ASSERT_TRUE(fzx.multshaper && fzx.multshaper->count("#line"));
  auto drawn = Make("#line", 8, 8);
  fzx.DrawUnit(*drawn, true);
  EXPECT_FALSE(drawn->f_body);
  // Not solid: a body, which never yields a random point inside it, yet a search for one ends.
  auto ghost = Make("", 0, 0, 1, false);
  ghost->x = 7;
  ghost->y = 9;
  fzx.DrawUnit(*ghost, true);
  ASSERT_TRUE(ghost->f_body);
  // The search falls back to the body's own position.
  EXPECT_EQ(fzx.GetRandPointInBody(*ghost->f_body), (PhysVec{7, 9}));
  auto box = Make("", 10, 10);
  box->x = 30;
  fzx.DrawUnit(*box, true);
  // The points are random, so one hit would prove little; fifty draws must all land inside.
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(box->f_body->Contains(fzx.GetRandPointInBody(*box->f_body)));
}

TEST_F(RoomBodies, TriggersGetABodyOnlyForTouchActionAndHitScripts) {
  // The rectangle is x, y, width and height, so its right edge is 10 + 30 = 40 and its bottom 20 +
  // 40 = 60.
  auto only_frame = std::make_shared<Trigger>("on_frame=infire", MapRect{10, 20, 30, 40});
  auto action_ptr = std::make_shared<Trigger>("on_action=map win", MapRect{10, 20, 30, 40});
  Trigger& action = *action_ptr;
  fzx.DrawTrigger(*only_frame, true);
  EXPECT_FALSE(only_frame->f_body);
  fzx.DrawTrigger(action, true);
  ASSERT_TRUE(action.f_body);
  PhysRect b = action.f_body->Bounds();
  EXPECT_DOUBLE_EQ(b.x, 10);
  EXPECT_DOUBLE_EQ(b.y, 20);
  EXPECT_DOUBLE_EQ(b.Right(), 40);
  EXPECT_DOUBLE_EQ(b.Bottom(), 60);
  EXPECT_EQ(action.f_body->Kind(), BodyKind::STATIC);
  EXPECT_FALSE(action.f_body->Shapes().front()->Sensor()) << "only a touch script makes the shape a sensor";
  fzx.DrawTrigger(action, false);
  EXPECT_FALSE(action.f_body);
}

TEST_F(RoomBodies, AKeptVelocityASpinPinAndAMirroredCustomShapeFollowTheUnit) {
  auto mover = Make("", 8, 8);
  mover->data.Set(Data::SAVE_VEL, true);
  // With SAVE_VEL set, the velocity stored here is handed to the new body, so a unit can keep
  // moving when its body is rebuilt.
  mover->data.Set(Data::BACK_VEL, MapPoint{12, -3});
  fzx.DrawUnit(*mover, true);
  EXPECT_EQ(mover->f_body->Velocity(), (PhysVec{12, -3}));

  auto wheel = Make("circle", 8, 8);
  wheel->x = 40;
  wheel->y = 10;
  wheel->spiner = true;
  wheel->spin_x = 2;
  wheel->spin_y = 1;
  fzx.DrawUnit(*wheel, true);
  ASSERT_EQ(fzx.space->Joints().size(), 1u);
  auto pin = fzx.space->Joints().front();
  EXPECT_EQ(pin->BodyB(), fzx.space->World());
  EXPECT_EQ(pin->AnchorA(), (PhysVec{2, 1}));
  // The pin ties the wheel to the world body, so this anchor is in room coordinates: the wheel's
  // 40, 10 plus the spin point 2, 1.
  EXPECT_EQ(pin->AnchorB(), (PhysVec{42, 11}));
  EXPECT_TRUE(wheel->f_body->user_data.count("piv"));
  std::weak_ptr<PhysBody> body = wheel->f_body;
  fzx.DrawUnit(*wheel, false);
  EXPECT_TRUE(fzx.space->Joints().empty());
  // This local pointer would keep the joint alive, and through it possibly the body, so it has to
  // go before the check.
  pin.reset();
  EXPECT_TRUE(body.expired()) << "the pin and the body must not keep each other";

  CustomShapeIniter(fzx).CreateShape("<svg><polygon points=\"0,0 10,0 0,4\"/></svg>", "wedge");
  // The size of 0 does no harm here: the area comes from the drawn outline.
  auto w = Make("#wedge", 0, 0);
  fzx.DrawUnit(*w, true);
  ASSERT_TRUE(w->f_body);
  EXPECT_TRUE(w->f_scaler);
  // Measured from the body's position, which makes the facing visible: the wedge spans 0 to 10 as
  // drawn and -10 to 0 when mirrored, so the edge is at 10 or at 0.
  auto right_edge = [&] { return w->f_body->Bounds().Right() - w->f_body->Position().x; };
  EXPECT_DOUBLE_EQ(right_edge(), 10) << "drawn shapes are not centred";
  fzx.ScaleXUnit(*w);
  EXPECT_EQ(w->data.Num(Data::FAKE_SCALE), 1);
  w->scale_x = -1;
  fzx.ScaleXUnit(*w);
  // FAKE_SCALE already holds -1 from the call before, so this one must leave the shapes alone.
  // Mirroring again would bring the edge back to 10.
  fzx.ScaleXUnit(*w);
  EXPECT_EQ(w->data.Num(Data::FAKE_SCALE), -1);
  EXPECT_DOUBLE_EQ(right_edge(), 0);
  // A new body (another entry into the room) faces as drawn again, and is mirrored to the unit's facing.
  fzx.DrawUnit(*w, true);
  EXPECT_DOUBLE_EQ(right_edge(), 10);
  // The -1 recorded for the old body must not keep this call from mirroring the new one.
  fzx.ScaleXUnit(*w);
  EXPECT_DOUBLE_EQ(right_edge(), 0);
}

TEST_F(RoomBodies, GravityPointsAlongTheRoomsDirection) {
  // Gravity is 60 times g, turned by d degrees from straight down: 9.8 * 60 = 588, and 90 degrees
  // points to the left. The results come in tenths: 294 * cos 45 = 207.889 becomes 207.9, and 60 *
  // cos 30 = 51.96 becomes 52.
  struct Case {
    double g, d;
    PhysVec want;
  } cases[] = {
      {9.8, 0, {0, 588}}, {9.8, 90, {-588, 0}}, {9.8, 180, {0, -588}}, {9.8, -90, {588, 0}},
      {0, 0, {0, 0}},     {4.9, 45, {-207.9, 207.9}}, {1, 30, {-30, 52}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.g) + " " + std::to_string(c.d));
    fzx.SetDravity(c.g, c.d);
    EXPECT_NEAR(fzx.space->Gravity().x, c.want.x, 1e-9);
    EXPECT_NEAR(fzx.space->Gravity().y, c.want.y, 1e-9);
  }
  // The last row's gravity of -30, 52 is still set, so half a second of it gives -15, 26. The
  // light gravity is a fiftieth of that: 26 / 50 = 0.52. The same call moves the view sensor to 3,
  // 4.
  fzx.Frame(0.5, 3, 4);
  EXPECT_NEAR(fzx.frame_gravy.x, -15, 1e-9);
  EXPECT_NEAR(fzx.frame_gravy.y, 26, 1e-9);
  EXPECT_NEAR(fzx.light_gravy.y, 0.52, 1e-9);
  EXPECT_EQ(fzx.scope->Position(), (PhysVec{3, 4}));
}

TEST_F(RoomBodies, WaterFillsTheRoomFromItsLevelAndNeedsAnExtent) {
  // This room was entered without solid tiles: no extent, so no rectangle to fill.
  fzx.MakeWater(100);
  EXPECT_FALSE(fzx.water);
  EXPECT_TRUE(Logged("[G.Fzx] No water body: the room has no extent"));
  // The water reaches 5 pixels past the extent on the left, right and bottom, while its top is the
  // level: x from -5 to 325 is 330 wide, y from 100 to 205 is 105 high.
  room.min_x = 0;
  room.max_x = 320;
  room.max_y = 200;
  room.water_level = 100;
  fzx.MakeWater(100);
  ASSERT_TRUE(fzx.water);
  const PhysShape& w = *fzx.water->Shapes().front();
  EXPECT_TRUE(w.Fluid());
  // An empty collision mask lets solids pass into the water, which acts on them as a fluid.
  EXPECT_EQ(w.Filter().collision_mask, 0u);
  EXPECT_DOUBLE_EQ(w.FluidProps().density, 350);
  EXPECT_DOUBLE_EQ(w.FluidProps().viscosity, 5);
  PhysRect b = fzx.water->Bounds();
  EXPECT_DOUBLE_EQ(b.x, -5);
  EXPECT_DOUBLE_EQ(b.y, 100);
  EXPECT_DOUBLE_EQ(b.width, 330);
  EXPECT_DOUBLE_EQ(b.height, 105);
  // Level 0 means no water and takes the existing body out of the space, as the count below
  // confirms.
  fzx.MakeWater(0);
  EXPECT_FALSE(fzx.water);
  EXPECT_EQ(fzx.space->Bodies().size(), 2u) << "the world body and the view sensor";
}
