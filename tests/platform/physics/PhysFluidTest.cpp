#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/physics/PhysSpace.h"

namespace {
constexpr double FLUID_DT = 1.0 / 60;

// A pool whose surface is at y = 100, 300 pixels deep, with a floor under it.
struct Pool {
  PhysSpace space;
  std::shared_ptr<PhysBody> water = PhysBody::Make(BodyKind::STATIC);
  std::shared_ptr<PhysBody> floor = PhysBody::Make(BodyKind::STATIC);
  explicit Pool(double viscosity = 5) {
    space.SetGravity({0, 588});
    PhysShape* w = water->AddBox({-500, 100, 1000, 300});
    w->SetFluid(true);
    w->SetFluidProperties({350, viscosity});
    InteractionFilter f;
    f.collision_mask = 0;
    w->SetFilter(f);
    floor->AddBox({-500, 400, 1000, 20});
    space.AddBody(water);
    space.AddBody(floor);
  }
  std::shared_ptr<PhysBody> Box(double density, PhysVec at, double size = 20) {
    auto b = PhysBody::Make(BodyKind::DYNAMIC);
    b->AddBox({-size / 2, -size / 2, size, size});
    PhysMaterial m;
    m.density = density;
    b->SetMaterial(m);
    b->SetPosition(at);
    space.AddBody(b);
    return b;
  }
  void Run(double seconds) {
    for (int i = 0; i < std::lround(seconds / FLUID_DT); ++i) space.Step(FLUID_DT);
  }
};
}  // namespace

TEST(PhysFluid, LightBodiesFloatAtTheirDepthAndHeavyOnesSink) {
  Pool pool;
  auto half = pool.Box(175, {0, 50});    // half the water's density: floats half under
  auto light = pool.Box(70, {100, 50});  // a fifth: floats high
  auto heavy = pool.Box(1000, {-100, 50});
  auto fish = pool.Box(350, {200, 250});  // as dense as water: stays where it is put
  pool.Run(20);  // bobbing dies out slowly: the drag is light for a body half out of the water
  EXPECT_NEAR(half->Position().y, 100, 1.0);
  EXPECT_NEAR(light->Position().y, 100 - 10 + 0.2 * 20, 1.0);
  EXPECT_NEAR(heavy->Position().y, 390, 0.5);  // resting on the floor
  EXPECT_NEAR(fish->Position().y, 250, 0.5);
  EXPECT_NEAR(half->Velocity().y, 0, 1.0);
  EXPECT_NEAR(light->Velocity().y, 0, 1.0);
}

TEST(PhysFluid, DragSlowsBodiesMovingThroughIt) {
  double speed[2];
  for (int v = 0; v < 2; ++v) {
    Pool pool(v == 0 ? 0 : 5);
    auto b = pool.Box(350, {0, 250});
    b->SetVelocity({300, 0});
    b->SetAngularVelocity(4);
    pool.Run(1);
    speed[v] = b->Velocity().x;
    if (v == 1) {
      EXPECT_NEAR(b->AngularVelocity(), 4 * std::exp(-100.0 / 140.0), 0.05);
    }
  }
  EXPECT_NEAR(speed[0], 300, 1e-6);  // no viscosity, no drag
  // Wholly under water: k = viscosity x area / size = 5 x 400 / 20 = 100 kg/s on 140 kg; e^(-100/140).
  EXPECT_NEAR(speed[1], 300 * std::exp(-100.0 / 140.0), 1.0);
}

TEST(PhysFluid, BodiesOutsideTheFluidOrFilteredOutDoNotFloat) {
  Pool pool;
  auto dry = pool.Box(100, {600, 0});  // beside the pool: plain fall
  auto part = pool.Box(100, {-200, 250});
  InteractionFilter f;
  f.fluid_group = 2;
  f.fluid_mask = 2;
  part->SetFilter(f);
  pool.Run(0.5);
  EXPECT_NEAR(dry->Velocity().y, 588 * 0.5, 1.0);
  EXPECT_GT(part->Velocity().y, 588 * 0.5 - 1.0);  // sinks like a stone, no buoyancy, no drag
}
