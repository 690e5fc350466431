#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <memory>

#include "platform/physics/PhysSpace.h"

namespace {
InteractionFilter Pair(uint32_t group, uint32_t mask) {
  InteractionFilter f;
  f.collision_group = group;
  f.collision_mask = mask;
  return f;
}

// The round's query filters and body bits.
const InteractionFilter SOLID = Pair(0x18, 0x18);
const InteractionFilter WALLS = Pair(0x18, 0x08);
const InteractionFilter ACTORS = Pair(0xC0, 0xC0);
const InteractionFilter TILE = Pair(0x08, 0x10);
const InteractionFilter UNIT = Pair(0x10, 0x18);

struct Scene {
  PhysSpace space;
  // A 20 x 20 square turned 45 degrees about its centre (100, 100): a diamond reaching 14.14 out.
  std::shared_ptr<PhysBody> diamond = PhysBody::Make(BodyKind::STATIC);
  // A circle of radius 10 centred at (200, 100).
  std::shared_ptr<PhysBody> ball = PhysBody::Make(BodyKind::DYNAMIC);
  Scene() {
    diamond->AddBox({-10, -10, 20, 20})->SetFilter(TILE);
    diamond->SetPosition({100, 100});
    diamond->SetAngle(M_PI / 4);
    ball->AddCircle(10)->SetFilter(UNIT);
    ball->SetPosition({200, 100});
    space.AddBody(diamond);
    space.AddBody(ball);
  }
  bool Under(PhysVec p, const InteractionFilter& f = SOLID) { return !space.BodiesUnderPoint(p, f).empty(); }
};
}  // namespace

TEST(PhysQuery, PointCircleAndBoxFollowTheRealOutlineNotTheBounds) {
  Scene s;
  EXPECT_TRUE(s.Under({113.5, 100}));   // inside the diamond's tip
  EXPECT_FALSE(s.Under({112, 112}));    // inside its bounds, outside the diamond
  EXPECT_TRUE(s.Under({207, 107}));     // 9.9 from the ball's centre
  EXPECT_FALSE(s.Under({208, 108}));    // 11.3 away, still within its bounds
  // The wall filter finds tiles only, the actor filter neither.
  EXPECT_TRUE(s.Under({100, 100}, WALLS));
  EXPECT_FALSE(s.Under({200, 100}, WALLS));
  EXPECT_FALSE(s.Under({100, 100}, ACTORS));

  // Circle: the corner (112, 112) is 6.97 from the diamond's edge.
  EXPECT_EQ(s.space.BodiesInCircle({112, 112}, 7.2, SOLID).size(), 1u);
  EXPECT_TRUE(s.space.BodiesInCircle({112, 112}, 6.8, SOLID).empty());
  EXPECT_EQ(s.space.BodiesInCircle({150, 100}, 60, SOLID).size(), 2u);

  // Box overlapping only the empty corner of the ball's bounds.
  EXPECT_TRUE(s.space.BodiesInBox({208, 108, 5, 5}, SOLID).empty());
  EXPECT_EQ(s.space.BodiesInBox({205, 105, 5, 5}, SOLID).size(), 1u);
  // Containment: the whole ball, or only a part of it.
  EXPECT_EQ(s.space.BodiesInBox({189, 89, 22, 22}, SOLID, true).size(), 1u);
  EXPECT_TRUE(s.space.BodiesInBox({195, 89, 22, 22}, SOLID, true).empty());
  EXPECT_EQ(s.space.BodiesInBox({195, 89, 22, 22}, SOLID, false).size(), 1u);
  // The diamond's bounds are 28.3 wide: a 24 box round its centre cuts its tips.
  EXPECT_TRUE(s.space.BodiesInBox({88, 88, 24, 24}, SOLID, true).empty());
  EXPECT_EQ(s.space.BodiesInBox({85, 85, 30, 30}, SOLID, true).size(), 1u);
}

TEST(PhysQuery, QueriesSeeBodiesMovedSinceTheLastStep) {
  Scene s;
  s.diamond->SetPosition({300, 300});
  s.ball->SetPosition({0, 0});
  EXPECT_FALSE(s.Under({100, 100}));
  EXPECT_TRUE(s.Under({300, 300}));
  EXPECT_TRUE(s.Under({0, 0}));
  EXPECT_TRUE(s.ball->Contains({5, 5}));
  EXPECT_FALSE(s.ball->Contains({8, 8}));
}

TEST(PhysQuery, RaysHitNearestFirstWithStartInsideBeforeAll) {
  PhysSpace space;
  std::shared_ptr<PhysBody> boxes[3];
  for (int i = 0; i < 3; ++i) {
    boxes[i] = PhysBody::Make(BodyKind::STATIC);
    boxes[i]->AddBox({-5, -5, 10, 10})->SetFilter(i == 1 ? UNIT : TILE);
    space.AddBody(boxes[i]);
  }
  // Added out of order along the ray so that nothing comes sorted by accident.
  boxes[0]->SetPosition({150, 0});
  boxes[1]->SetPosition({100, 0});
  boxes[2]->SetPosition({50, 0});

  std::vector<RayHit> all = space.RayCastAll({50, 0}, {300, 0}, SOLID);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].body, boxes[2]);  // holds the start point
  EXPECT_EQ(all[0].distance, 0);
  EXPECT_EQ(all[1].body, boxes[1]);
  EXPECT_NEAR(all[1].distance, 45, 1e-9);
  EXPECT_NEAR(all[1].normal.x, -1, 1e-9);
  EXPECT_EQ(all[2].body, boxes[0]);
  EXPECT_NEAR(all[2].point.x, 145, 1e-9);

  // The wall filter skips the unit in the middle; a ray from outside starts at the nearest face.
  all = space.RayCastAll({0, 0}, {300, 0}, WALLS);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].body, boxes[2]);
  EXPECT_NEAR(all[0].distance, 45, 1e-9);
  EXPECT_EQ(all[1].body, boxes[0]);

  RayHit hit;
  ASSERT_TRUE(space.RayCast({100, 0}, {300, 0}, SOLID, &hit));
  EXPECT_EQ(hit.body, boxes[1]);
  EXPECT_EQ(hit.distance, 0);
  ASSERT_TRUE(space.RayCast({300, 0}, {0, 0}, SOLID, &hit));
  EXPECT_EQ(hit.body, boxes[0]);
  EXPECT_NEAR(hit.distance, 145, 1e-9);
  EXPECT_FALSE(space.RayCast({0, 20}, {300, 20}, SOLID, &hit));  // passes below them all
  EXPECT_FALSE(space.RayCast({0, 0}, {40, 0}, SOLID, &hit));     // too short
}

TEST(PhysQuery, TreeRebuildAfterABatchKeepsTheSimulationWhole) {
  PhysSpace space;
  space.SetGravity({0, 588});
  std::vector<std::shared_ptr<PhysBody>> boxes;
  for (int i = 0; i < 200; ++i) {
    auto t = PhysBody::Make(BodyKind::STATIC);
    t->AddBox({0, 0, 16, 16})->SetFilter(TILE);
    t->SetPosition({i * 16.0, 0});
    space.AddBody(t);
    auto b = PhysBody::Make(BodyKind::DYNAMIC);
    b->AddBox({-4, -4, 8, 8})->SetFilter(UNIT);
    b->SetPosition({i * 16.0 + 8, -4.5});
    space.AddBody(b);
    boxes.push_back(b);
  }
  for (int i = 0; i < 30; ++i) space.Step(1.0 / 60);
  // The first query rebuilds both trees; contacts and later queries must carry on as before. The tiles
  // only touch the box's lower edge, which is no overlap.
  EXPECT_EQ(space.BodiesInBox({0, -10, 200 * 16, 10}, SOLID).size(), 200u);
  EXPECT_EQ(space.BodiesInBox({0, -10, 200 * 16, 10.5}, SOLID).size(), 400u);
  for (int i = 0; i < 60; ++i) space.Step(1.0 / 60);
  for (auto& b : boxes) EXPECT_NEAR(b->Position().y, -4, 0.2);
  boxes[7]->SetPosition({7 * 16.0 + 8, -100});
  EXPECT_TRUE(space.BodiesUnderPoint({7 * 16.0 + 8, -4}, SOLID).empty());
  EXPECT_EQ(space.BodiesUnderPoint({7 * 16.0 + 8, -100}, SOLID).size(), 1u);
  EXPECT_EQ(space.BodiesUnderPoint({7 * 16.0 + 8, 4}, WALLS).size(), 1u);
}

TEST(PhysQuery, BodiesAddedTogetherAllJoinAndAClearTakesEveryOneOut) {
  PhysSpace space, other;
  space.SetGravity({0, 588});
  BodyList tiles;
  for (int i = 0; i < 301; ++i) {  // not a power of two
    auto t = PhysBody::Make(BodyKind::STATIC);
    t->AddBox({0, 0, 16, 16})->SetFilter(TILE);
    t->SetPosition({i * 16.0, 0});
    tiles.push_back(t);
  }
  other.AddBody(tiles[5]);
  tiles.push_back(tiles[9]);  // twice in the list: added once
  space.AddBodies(tiles);
  space.AddBodies({});
  EXPECT_EQ(space.Bodies().size(), 302u) << "the world body and 301 tiles";
  EXPECT_EQ(tiles[5]->Space(), &space) << "a body leaves its former space";
  EXPECT_TRUE(other.Bodies().size() == 1u);
  for (int i = 0; i < 301; i += 50) EXPECT_EQ(space.BodiesUnderPoint({i * 16.0 + 8, 8}, WALLS).size(), 1u) << i;
  auto box = PhysBody::Make(BodyKind::DYNAMIC);
  box->AddBox({-4, -4, 8, 8})->SetFilter(UNIT);
  box->SetPosition({300 * 16.0 + 8, -20});
  space.AddBody(box);
  for (int i = 0; i < 60; ++i) space.Step(1.0 / 60);
  EXPECT_NEAR(box->Position().y, -4, 0.2) << "the last tile holds the box";
  space.Clear();
  EXPECT_EQ(space.Bodies().size(), 1u);
  for (auto& t : tiles) EXPECT_EQ(t->Space(), nullptr);
  EXPECT_EQ(box->Space(), nullptr);
  other.AddBody(box);
  other.AddBody(tiles[300]);
  other.SetGravity({0, 588});
  box->SetPosition({300 * 16.0 + 8, -20});
  for (int i = 0; i < 60; ++i) other.Step(1.0 / 60);
  EXPECT_NEAR(box->Position().y, -4, 0.2) << "bodies taken out can join another space";
}

// The counting query keeps its own index of moving shapes: it must count what BodiesInBox finds through
// every way shapes come, go and move, in a long room of tiles with units of every build, wide ones too.
TEST(PhysQuery, CountingInABoxFindsWhatTheListingFindsWhateverMoves) {
  PhysSpace space;
  space.SetGravity({0, 588});
  std::mt19937 rng(40);
  auto num = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  BodyList tiles, movers;
  for (int i = 0; i < 400; ++i) {
    auto t = PhysBody::Make(BodyKind::STATIC);
    t->AddBox({0, 0, 16, 16})->SetFilter(TILE);
    t->SetPosition({i * 16.0, 0});
    tiles.push_back(t);
  }
  space.AddBodies(tiles);
  auto mover = [&](int k) {
    auto b = PhysBody::Make(k % 5 == 4 ? BodyKind::KINEMATIC : BodyKind::DYNAMIC);
    if (k % 3 == 0) b->AddCircle(num(3, 12))->SetFilter(UNIT);
    else b->AddBox({-6, -6, num(6, 30), 12})->SetFilter(k % 7 ? UNIT : TILE);
    if (k % 4 == 1) b->AddBox({10, -20, 8, 8})->SetFilter(UNIT);  // a second shape of the same body
    if (k % 50 == 10) b->AddBox({0, -4, 900, 4})->SetFilter(UNIT);  // a platform wider than a column
    b->SetPosition({num(0, 6400), num(-60, -5)});
    b->SetVelocity({num(-600, 600), 0});
    space.AddBody(b);
    movers.push_back(b);
  };
  for (int k = 0; k < 150; ++k) mover(k);

  const InteractionFilter filters[] = {SOLID, WALLS, ACTORS, UNIT};
  int checked = 0, nonzero = 0;
  auto compare = [&](int frame) {
    for (int q = 0; q < 40; ++q) {
      PhysRect box{num(-100, 6500), num(-80, 10), num(-30, 200), num(-20, 40)};  // negative sizes too
      const InteractionFilter& f = filters[q % 4];
      size_t listed = space.BodiesInBox(box, f).size();
      ASSERT_EQ(space.CountBodiesInBox(box, f), listed) << "frame " << frame << " query " << q;
      ++checked;
      nonzero += listed > 0;
    }
  };
  for (int frame = 0; frame < 40; ++frame) {
    compare(frame);
    space.Step(1.0 / 60);
    compare(frame);
    // Between steps: moves, turns, kinds, shapes and bodies come and go, each seen by the next query.
    auto& b = movers[rng() % movers.size()];
    switch (frame % 6) {
      case 0: b->SetPosition({num(0, 6400), -30}); break;
      case 1: b->SetAngle(num(0, 3)); break;
      case 2: b->SetKind(b->Kind() == BodyKind::STATIC ? BodyKind::DYNAMIC : BodyKind::STATIC); break;
      case 3: b->AddBox({-3, -3, 6, 6})->SetFilter(UNIT); break;
      case 4: if (b->Shapes().size() > 1) b->RemoveShape(b->Shapes().back().get()); else b->ScaleShapes(-1.5, 1); break;
      case 5:
        space.RemoveBody(b.get());
        mover(frame);
        break;
    }
    compare(frame);
  }
  EXPECT_GT(nonzero, checked / 4) << "most boxes should find something";
  space.Clear();
  EXPECT_EQ(space.CountBodiesInBox({0, -100, 7000, 200}, SOLID), 0u);
}
