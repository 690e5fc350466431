#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "platform/physics/Compound.h"
#include "platform/physics/PhysJoint.h"
#include "platform/physics/PhysSpace.h"

namespace {
constexpr double DT = 1.0 / 60;

void ExpectRect(const PhysRect& r, double x, double y, double w, double h) {
  EXPECT_NEAR(r.x, x, 1e-9);
  EXPECT_NEAR(r.y, y, 1e-9);
  EXPECT_NEAR(r.width, w, 1e-9);
  EXPECT_NEAR(r.height, h, 1e-9);
}
}  // namespace

TEST(PhysBody, DensityInGramsPerSquarePixelGivesKilograms) {
  // A 10 x 10 unit at scale 2 that must weigh 50 kg: density 50 / 400 x 1000 = 125.
  auto b = PhysBody::Make(BodyKind::DYNAMIC);
  b->AddBox({0, 0, 10, 10});
  b->ScaleShapes(2, 2);
  EXPECT_NEAR(b->Shapes()[0]->Area(), 400, 1e-9);
  PhysMaterial m;
  m.density = 50 / 400.0 * 1000;
  b->SetMaterial(m);
  EXPECT_NEAR(b->Mass(), 50, 1e-9);
  PhysSpace space;
  space.AddBody(b);
  // The body Chipmunk moves weighs the same: 50 kg under 588 px/s^2 pushed up by 50 x 588 stays put.
  space.SetGravity({0, 588});
  b->ApplyForce({0, -50 * 588.0}, b->LocalToWorld(b->CentreOfMass()));
  space.Step(DT);
  EXPECT_NEAR(b->Velocity().y, 0, 1e-9);
  auto still = PhysBody::Make(BodyKind::STATIC);
  still->AddShapeCopy(*b->Shapes()[0]);
  EXPECT_NEAR(still->Mass(), 50, 1e-9);  // static bodies report their shapes' mass too
}

TEST(PhysBody, CentringScalingAndMirroringMoveTheShapesNotTheBody) {
  auto b = PhysBody::Make(BodyKind::DYNAMIC);
  b->SetPosition({50, 50});
  b->AddCircle(8, {8, 8});
  b->AddCircle(8, {24, 8});  // the "dcir" of a 32 x 16 unit
  ExpectRect(b->Bounds(), 50, 50, 32, 16);
  b->AlignToCentreOfMass();
  EXPECT_NEAR(b->Position().x, 50, 1e-9);
  ExpectRect(b->Bounds(), 34, 42, 32, 16);
  EXPECT_NEAR(b->Shapes()[0]->Offset().x, -8, 1e-9);
  EXPECT_NEAR(b->Shapes()[1]->Offset().y, 0, 1e-9);

  // An L of two boxes, mirrored about the body's origin and scaled.
  auto l = PhysBody::Make(BodyKind::STATIC);
  l->AddBox({0, 0, 10, 30});
  l->AddBox({10, 20, 20, 10});
  double mass = l->Mass();
  l->ScaleShapes(-1, 1);
  ExpectRect(l->Bounds(), -30, 0, 30, 30);
  EXPECT_TRUE(l->Contains({-25, 25}));
  EXPECT_FALSE(l->Contains({25, 25}));
  EXPECT_FALSE(l->Contains({-25, 5}));
  EXPECT_NEAR(l->Mass(), mass, 1e-9);
  l->ScaleShapes(-2, 0.5);
  ExpectRect(l->Bounds(), 0, 0, 60, 15);
  EXPECT_NEAR(l->Mass(), mass, 1e-9);  // 2 x 0.5 keeps the area
  EXPECT_TRUE(l->Contains({55, 12}));
}

TEST(PhysBody, ShapesAddedInsideASpaceCountAndRotationCanBeLocked) {
  PhysSpace space;
  space.SetGravity({0, 588});
  auto floor = PhysBody::Make(BodyKind::STATIC);
  floor->AddBox({-100, 0, 200, 10});
  space.AddBody(floor);
  for (bool turn : {true, false}) {
    auto b = PhysBody::Make(BodyKind::DYNAMIC);
    b->SetAllowRotation(turn);
    b->SetPosition({0, -40});
    space.AddBody(b);
    b->AddBox({-5, -5, 10, 10});  // lands on an off-centre corner once turned
    b->SetAngle(0.3);
    for (int i = 0; i < 60; ++i) space.Step(DT);
    if (turn) {
      EXPECT_GT(std::fabs(b->Angle() - 0.3), 0.1);
    } else {
      EXPECT_NEAR(b->Angle(), 0.3, 1e-9);
    }
    space.RemoveBody(b.get());
  }
}

TEST(PhysBody, StaticFrictionHoldsWhatDynamicFrictionLetsSlide) {
  // Gravity tilted by 35 degrees: tan 35 = 0.70 lies between the pair's dynamic (0.5) and static (1.0)
  // coefficients. A box at rest stays; a box already sliding keeps going.
  double a = 35 * M_PI / 180;
  PhysMaterial m;
  m.dynamic_friction = 0.5;
  m.static_friction = 1.0;
  double moved[2];
  for (int sliding = 0; sliding < 2; ++sliding) {
    PhysSpace space;
    space.SetGravity({588 * std::sin(a), 588 * std::cos(a)});
    auto ground = PhysBody::Make(BodyKind::STATIC);
    ground->AddBox({-1000, 0, 2000, 10});
    ground->SetMaterial(m);
    auto box = PhysBody::Make(BodyKind::DYNAMIC);
    box->AddBox({-5, -10, 10, 10});
    box->SetMaterial(m);
    box->SetAllowRotation(false);
    space.AddBody(ground);
    space.AddBody(box);
    if (sliding) box->SetVelocity({100, 0});
    for (int i = 0; i < 60; ++i) space.Step(DT);
    moved[sliding] = box->Position().x;
  }
  EXPECT_NEAR(moved[0], 0, 0.5);
  // Sliding: 100 px/s plus g (sin - 0.5 cos) = 96 px/s^2 for a second: about 148 pixels.
  EXPECT_NEAR(moved[1], 148, 5);
}

TEST(PhysBody, AFrictionChangedWhileTouchingActsAtTheNextStep) {
  // A box held at rest on a 35-degree slope by equal frictions of 1. Then, while it touches: a dynamic
  // friction of 0.5 with the static one still 1 keeps it at rest; both 0.5 let it slide.
  double a = 35 * M_PI / 180;
  PhysMaterial holds;
  holds.dynamic_friction = holds.static_friction = 1.0;
  PhysMaterial sticky = holds, slippery = holds;
  sticky.dynamic_friction = 0.5;
  slippery.dynamic_friction = slippery.static_friction = 0.5;
  for (const PhysMaterial* after : {&sticky, &slippery}) {
    PhysSpace space;
    space.SetGravity({588 * std::sin(a), 588 * std::cos(a)});
    auto ground = PhysBody::Make(BodyKind::STATIC);
    ground->AddBox({-1000, 0, 2000, 10});
    ground->SetMaterial(holds);
    auto box = PhysBody::Make(BodyKind::DYNAMIC);
    box->AddBox({-5, -10, 10, 10});
    box->SetMaterial(holds);
    box->SetAllowRotation(false);
    space.AddBody(ground);
    space.AddBody(box);
    for (int i = 0; i < 20; ++i) space.Step(DT);
    ASSERT_NEAR(box->Position().x, 0, 0.5);
    ground->SetMaterial(*after);
    box->SetMaterial(*after);
    for (int i = 0; i < 60; ++i) space.Step(DT);
    if (after == &sticky)
      EXPECT_NEAR(box->Position().x, 0, 0.5) << "the static friction holds from the change on";
    else
      EXPECT_GT(box->Position().x, 20) << "equal frictions of 0.5 let it slide";
  }
}

TEST(PhysBody, FrictionlessSidesSlideDownWallsAndKeepTheirGripOnFloorsAndSlopes) {
  // A box pushed into a wall every step, as a mover pushes a hero who holds a direction: the friction of
  // the push holds it on the wall. Given frictionless sides while it hangs there, it slides down from the
  // next step on, falling freely.
  PhysSpace space;
  space.SetGravity({0, 588});
  auto wall = PhysBody::Make(BodyKind::STATIC);
  wall->AddBox({0, -500, 16, 500});
  auto box = PhysBody::Make(BodyKind::DYNAMIC);
  box->AddBox({-5, -7, 10, 14});
  box->SetAllowRotation(false);
  box->SetPosition({-5, -300});
  space.AddBody(wall);
  space.AddBody(box);
  auto push = [&] {
    PhysVec v = box->Velocity();
    box->SetVelocity({v.x + 24, v.y});
    space.Step(DT);
  };
  for (int i = 0; i < 30; ++i) push();
  const double hung = box->Position().y;
  for (int i = 0; i < 30; ++i) push();
  EXPECT_NEAR(box->Position().y, hung, 1) << "held by the friction of the push";
  box->SetFrictionlessSides(true);
  EXPECT_TRUE(box->Copy()->FrictionlessSides());
  for (int i = 0; i < 30; ++i) push();
  EXPECT_NEAR(box->Position().y - hung, 0.5 * 588 * 0.25, 3) << "half a second of free fall";

  // On a 35-degree slope (gravity tilted) the flag changes nothing: a box at rest stays at rest, and a
  // sliding one slides as far as without it.
  double a = 35 * M_PI / 180;
  PhysMaterial m;
  m.dynamic_friction = 0.5;
  m.static_friction = 1.0;
  for (int sliding = 0; sliding < 2; ++sliding) {
    double moved[2];
    for (int sides = 0; sides < 2; ++sides) {
      PhysSpace slope;
      slope.SetGravity({588 * std::sin(a), 588 * std::cos(a)});
      auto ground = PhysBody::Make(BodyKind::STATIC);
      ground->AddBox({-1000, 0, 2000, 10});
      ground->SetMaterial(m);
      auto b = PhysBody::Make(BodyKind::DYNAMIC);
      b->AddBox({-5, -10, 10, 10});
      b->SetMaterial(m);
      b->SetAllowRotation(false);
      b->SetFrictionlessSides(sides == 1);
      slope.AddBody(ground);
      slope.AddBody(b);
      if (sliding) b->SetVelocity({100, 0});
      for (int i = 0; i < 60; ++i) slope.Step(DT);
      moved[sides] = b->Position().x;
    }
    EXPECT_DOUBLE_EQ(moved[1], moved[0]) << (sliding ? "sliding" : "at rest");
  }
}

TEST(PhysBody, CompoundCopiesAreWholeAndIndependent) {
  Compound proto;
  auto main = PhysBody::Make(BodyKind::DYNAMIC);
  main->AddBox({-10, -5, 20, 10});
  auto wheel = PhysBody::Make(BodyKind::DYNAMIC);
  wheel->AddCircle(4)->SetSensor(true);
  wheel->SetPosition({10, 5});
  CbType t = CbType::Make();
  wheel->AddCbType(t);
  wheel->user_data["tag"] = 7;
  proto.bodies = {main, wheel};
  proto.joints = {PhysJoint::MakePivot(main, wheel, {10, 5}, {0, 0})};

  Compound copy = proto.Copy();
  ASSERT_EQ(copy.bodies.size(), 2u);
  ASSERT_EQ(copy.joints.size(), 1u);
  EXPECT_NE(copy.bodies[0], main);
  EXPECT_EQ(copy.joints[0]->BodyA(), copy.bodies[0]);
  EXPECT_EQ(copy.joints[0]->BodyB(), copy.bodies[1]);
  EXPECT_NEAR(copy.joints[0]->AnchorA().x, 10, 1e-9);
  EXPECT_TRUE(copy.bodies[1]->HasCbType(t));
  EXPECT_TRUE(copy.bodies[1]->Shapes()[0]->Sensor());
  EXPECT_EQ(std::any_cast<int>(copy.bodies[1]->user_data["tag"]), 7);

  PhysSpace space;
  space.SetGravity({0, 588});
  copy.Translate({100, 0});
  copy.AddTo(space);
  EXPECT_EQ(space.Joints().size(), 1u);
  auto pin = PhysJoint::MakePivot(copy.bodies[0], space.World(), {0, 0}, {100, 0});
  space.AddJoint(pin);
  for (int i = 0; i < 60; ++i) space.Step(DT);
  // The main body hangs on its pin; the wheel stays on its pivot; the prototype has not moved.
  PhysVec w = copy.bodies[1]->Position();
  PhysVec anchor = copy.bodies[0]->LocalToWorld({10, 5});
  EXPECT_NEAR(w.x, anchor.x, 0.5);
  EXPECT_NEAR(w.y, anchor.y, 0.5);
  EXPECT_GT(w.y, 5 + 3);
  EXPECT_EQ(wheel->Position(), (PhysVec{10, 5}));
  EXPECT_EQ(main->Space(), nullptr);

  // Taking one body out takes its joints out; the compound leaves as a whole.
  space.RemoveBody(copy.bodies[0].get());
  EXPECT_TRUE(space.Joints().empty());
  copy.RemoveFrom(space);
  EXPECT_EQ(space.Bodies().size(), 1u);
}

TEST(PhysBody, DebugDrawingOutlinesEveryShapeAndJoint) {
  PhysSpace space;
  auto box = PhysBody::Make(BodyKind::STATIC);
  box->AddBox({0, 0, 10, 20});
  auto ball = PhysBody::Make(BodyKind::DYNAMIC);
  ball->AddCircle(5)->SetSensor(true);
  ball->SetPosition({50, 0});
  space.AddBody(box);
  space.AddBody(ball);
  space.AddJoint(PhysJoint::MakePivot(ball, space.World(), {0, 0}, {50, 0}));
  std::vector<DebugLine> lines;
  space.DebugDraw(lines);
  int grey = 0, yellow = 0, red = 0;
  double max_x = 0;
  for (auto& l : lines) {
    grey += l.colour == 0xFF909090u;
    yellow += l.colour == 0xFFFFD000u;
    red += l.colour == 0xFFFF4040u;
    max_x = std::max({max_x, l.a.x, l.b.x});
  }
  EXPECT_EQ(grey, 4);
  EXPECT_EQ(yellow, 25);  // 24 sides and a spoke
  EXPECT_EQ(red, 4);
  EXPECT_NEAR(max_x, 55, 1e-9);
}

TEST(PhysBody, ValuesThatAreNotNumbersOrHaveNoAreaAreRefused) {
  // Chipmunk (as Debian builds it) aborts on NaN; values from maps and scripts may be anything.
  PhysSpace space;
  space.SetGravity({NAN, 588});
  EXPECT_EQ(space.Gravity(), (PhysVec{0, 0}));
  space.SetGravity({0, 588});
  auto b = PhysBody::Make(BodyKind::DYNAMIC);
  b->AddPolygon({{0, 0}, {5, 5}, {10, 10}});  // no area
  b->AddCircle(NAN, {INFINITY, 0});
  b->AddPolygon({{NAN, 0}, {0, 0}, {10, 0}, {10, 10}});
  PhysMaterial m;
  m.density = NAN;
  b->Shapes()[0]->SetMaterial(m);
  b->AlignToCentreOfMass();
  b->ScaleShapes(0, 1);
  b->ScaleShapes(NAN, 1);
  b->SetPosition({5, NAN});
  b->SetVelocity({INFINITY, 0});
  b->SetAngle(NAN);
  b->ApplyImpulse({NAN, 0}, {0, 0});
  space.AddBody(b);
  auto floor = PhysBody::Make(BodyKind::STATIC);
  floor->AddBox({-50, 20, 100, 10});
  space.AddBody(floor);
  for (int i = 0; i < 60; ++i) space.Step(1.0 / 60);
  space.Step(NAN);
  PhysVec p = b->Position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  EXPECT_NEAR(b->Bounds().Bottom(), 20, 0.5);  // the triangle rests on the floor
  EXPECT_GT(b->Mass(), 0);
  EXPECT_TRUE(space.BodiesUnderPoint({NAN, 0}, InteractionFilter()).empty());
  EXPECT_TRUE(space.BodiesInBox({0, 0, NAN, 1}, InteractionFilter()).empty());
  EXPECT_TRUE(space.RayCastAll({0, 0}, {INFINITY, 0}, InteractionFilter()).empty());
}

TEST(PhysBody, ValuesChipmunkWouldStopTheProgramOnAreRefused) {
  // Each scene stopped the whole program inside Chipmunk (its checks are on in Debian's build).
  struct Scene {
    const char* what;
    std::function<void(PhysSpace&, PhysBody&)> make;
  };
  const Scene scenes[] = {
      {"a circle too large to weigh", [](PhysSpace&, PhysBody& b) { b.AddCircle(1e200); }},
      {"a scale that makes a shape too large", [](PhysSpace&, PhysBody& b) { b.ScaleShapes(1e200, 1e200); }},
      {"two impulses that add up past any number",
       [](PhysSpace&, PhysBody& b) {
         b.ApplyImpulse({1e308, 0}, {0, 0});
         b.ApplyImpulse({1e308, 0}, {0, 0});
       }},
      {"forces that add up past any number",
       [](PhysSpace&, PhysBody& b) {
         b.ApplyForce({1e308, 0}, {0, 0});
         b.ApplyForce({1e308, 0}, {0, 0});
       }},
      {"a position and a velocity at the edge of the numbers",
       [](PhysSpace&, PhysBody& b) {
         b.SetPosition({1e308, 0});
         b.SetVelocity({1e308, 0});
       }},
      {"a gravity that overflows the velocity within a second", [](PhysSpace& s, PhysBody&) { s.SetGravity({0, 1e308}); }},
      {"a body so light that a fair impulse overflows its velocity",
       [](PhysSpace&, PhysBody& b) {
         PhysMaterial m;
         m.density = 1e-300;
         b.SetMaterial(m);
         b.ApplyImpulse({1e15, 0}, {0, 0});
       }},
      {"a body so light that a fair force overflows its velocity",
       [](PhysSpace&, PhysBody& b) {
         PhysMaterial m;
         m.density = 1e-300;
         b.SetMaterial(m);
         b.ApplyForce({1e15, 0}, {0, 0});
       }},
      {"a density beyond the bounds", [](PhysSpace&, PhysBody& b) {
         PhysMaterial m;
         m.density = 1e300;
         b.AddCircle(1e8);
         b.SetMaterial(m);
       }},
  };
  for (const Scene& sc : scenes) {
    SCOPED_TRACE(sc.what);
    PhysSpace space;
    space.SetGravity({0, 588});
    auto b = PhysBody::Make(BodyKind::DYNAMIC);
    b->AddBox({0, 0, 10, 10});
    PhysMaterial m;
    m.density = 100;
    b->SetMaterial(m);
    space.AddBody(b);
    sc.make(space, *b);
    for (int i = 0; i < 120; ++i) space.Step(DT);
    space.Step(1e300);  // a step longer than any frame is refused too
    EXPECT_TRUE(std::isfinite(b->Position().x) && std::isfinite(b->Position().y));
    EXPECT_LE(std::fabs(b->Velocity().x), PhysLimits::VALUE);
    EXPECT_LE(std::fabs(b->Velocity().y), PhysLimits::VALUE);
  }
}

TEST(PhysBody, AJointNeedsADynamicBodyAtEveryStep) {
  PhysSpace space;
  space.SetGravity({0, 588});
  auto wall = PhysBody::Make(BodyKind::STATIC);
  wall->AddBox({0, 0, 10, 10});
  auto lift = PhysBody::Make(BodyKind::KINEMATIC);
  lift->AddBox({0, 0, 10, 10});
  auto wheel = PhysBody::Make(BodyKind::DYNAMIC);
  wheel->AddCircle(4);
  for (auto& b : {wall, lift, wheel}) space.AddBody(b);
  // Chipmunk finds no solution for a pin between bodies of which none moves, and stops the program.
  EXPECT_FALSE(space.AddJoint(PhysJoint::MakePivot(space.World(), wall, {5, 5}, {5, 5})));
  EXPECT_FALSE(space.AddJoint(PhysJoint::MakePivot(wall, lift, {5, 5}, {5, 5})));
  EXPECT_FALSE(PhysJoint::MakePivot(space.World(), wheel, {NAN, 0}, {0, 0}));
  EXPECT_FALSE(PhysJoint::MakePivot(space.World(), wheel, {0, 0}, {1e300, 0}));
  auto pin = PhysJoint::MakePivot(space.World(), wheel, {20, 20}, {0, 0});
  ASSERT_TRUE(space.AddJoint(pin));
  // The pinned wheel may not stop moving while it hangs on the world alone ...
  EXPECT_FALSE(wheel->SetKind(BodyKind::KINEMATIC));
  EXPECT_EQ(wheel->Kind(), BodyKind::DYNAMIC);
  for (int i = 0; i < 60; ++i) space.Step(DT);
  EXPECT_NEAR(wheel->Position().x, 20, 0.5);
  // ... and may once the joint is out of the space.
  space.RemoveJoint(pin.get());
  EXPECT_TRUE(wheel->SetKind(BodyKind::KINEMATIC));
  space.Step(DT);
  EXPECT_EQ(space.Joints().size(), 0u);
}
