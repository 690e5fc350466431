/*
 * Drives PhysSpace through filtering, contact events and changes made from inside listeners, and
 * checks what the listeners were told. The tests share one shape: bodies get a CbType, a listener
 * is registered for a phase, an interaction kind and a pair of types, and Step then calls the
 * handlers, which write to a local log or counter that the test compares. Filter, Kind and
 * MakeBody serve the filter table, and two of the Kind filters are used again in the sliding view
 * test. Later tests remove bodies, clear the space or destroy it inside a handler, so they also
 * pin down who keeps a body alive and when delivery stops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/PhysSpace.h"

namespace {
// Step counts below are tied to this value: 30 steps are half a second, and the landing window of
// 15 to 25 steps would shift with it.
constexpr double CONTACT_DT = 1.0 / 60;

// Six bit sets in the order group, mask for collision, sensor and fluid. Two shapes meet only if
// each one's group shares a bit with the other's mask. The fluid pair defaults to group 1 and a
// full mask, so a body meets water unless it is given other bits.
InteractionFilter Filter(uint32_t cg, uint32_t cm, uint32_t sg, uint32_t sm, uint32_t fg = 1,
                         uint32_t fm = InteractionFilter::ALL) {
  InteractionFilter f;
  f.collision_group = cg;
  f.collision_mask = cm;
  f.sensor_group = sg;
  f.sensor_mask = sm;
  f.fluid_group = fg;
  f.fluid_mask = fm;
  return f;
}

// Recipe for a one-shape body. The name only serves failure messages; sensor and fluid switch the
// shape's role, and the filter then decides whom it meets in that role.
struct Kind {
  const char* name;
  BodyKind body;
  InteractionFilter filter;
  bool sensor = false, fluid = false;
};

// The round's bodies, with the bits the room build gives them.
const Kind SOLID_TILE{"solid tile", BodyKind::STATIC, Filter(0x08, 0x10, 0x01, 0x01)};
// With no collision bits nothing collides with it, yet sensor group 0x01 still lets the view see
// it.
const Kind OTHER_TILE{"other tile", BodyKind::STATIC, Filter(0, 0, 0x01, 0x01)};
const Kind SOLID_UNIT{"solid unit", BodyKind::DYNAMIC, Filter(0x10, 0x18, 0x10, 0x03)};
// Differs from the plain unit by sensor bit 0x20 alone. The player trigger's mask 0x22 gives 0x30
// & 0x22 = 0x20 for the player, but 0x10 & 0x22 = 0 for the unit.
const Kind PLAYER{"solid player", BodyKind::DYNAMIC, Filter(0x10, 0x18, 0x30, 0x03)};
const Kind GHOST{"non-solid unit", BodyKind::DYNAMIC, Filter(0, 0, 0x01, 0x01)};
const Kind TOUCH_TRIGGER{"on_touch trigger", BodyKind::STATIC, Filter(0, 0, 0x02, 0x12), true};
const Kind PLAYER_TRIGGER{"on_player_touch trigger", BodyKind::STATIC, Filter(0, 0, 0x02, 0x22), true};
// The mask 0x3F accepts a trigger's group 0x02, but the trigger's mask 0x12 has no bit in common
// with group 0x01. One direction is not enough, so the table expects no event for that pair.
const Kind VIEW{"view sensor", BodyKind::KINEMATIC, Filter(0, 0, 0x01, 0x3F), true};
const Kind WATER{"water", BodyKind::STATIC, Filter(1, 0, 1, InteractionFilter::ALL), false, true};
// Fluid group and mask 2 keep it out of water: the water's mask takes everything, but its group 1
// & 2 = 0. Its collision bits are those of a solid unit, so it still lands on tiles.
const Kind PART{"compound part", BodyKind::DYNAMIC, Filter(0x10, 0x18, 0, 0, 2, 2)};

// The box is centred on the body's position, so two of these placed 4 pixels apart on both axes
// overlap by 12 x 12.
std::shared_ptr<PhysBody> MakeBody(const Kind& k, PhysVec at, CbType t) {
  auto b = PhysBody::Make(k.body);
  PhysShape* s = b->AddBox({-8, -8, 16, 16});
  s->SetFilter(k.filter);
  s->SetSensor(k.sensor);
  s->SetFluid(k.fluid);
  b->SetPosition(at);
  b->AddCbType(t);
  return b;
}

// Whatever is neither a collision nor a sensor contact is reported as fluid, so a new kind would
// need its own branch here.
const char* KindName(InteractionKind k) {
  return k == InteractionKind::COLLISION ? "collision" : k == InteractionKind::SENSOR ? "sensor" : "fluid";
}
}  // namespace

// Each pair gets a fresh space and fresh types, so no contact or listener carries over from one
// row to the next.
TEST(PhysInteraction, FilterTableSaysWhoTouchesSensesOrFloats) {
  struct Case {
    const Kind& a;
    const Kind& b;
    std::string expect;  // kinds of BEGIN seen, "" for none
  } cases[] = {
      {SOLID_UNIT, SOLID_TILE, "collision"},
      {SOLID_UNIT, SOLID_UNIT, "collision"},
      {GHOST, SOLID_TILE, ""},
      {GHOST, SOLID_UNIT, ""},
      {SOLID_UNIT, OTHER_TILE, ""},
      {VIEW, SOLID_TILE, "sensor"},
      {VIEW, OTHER_TILE, "sensor"},
      {VIEW, SOLID_UNIT, "sensor"},
      {VIEW, GHOST, "sensor"},
      {VIEW, TOUCH_TRIGGER, ""},
      {TOUCH_TRIGGER, SOLID_UNIT, "sensor"},
      {TOUCH_TRIGGER, PLAYER, "sensor"},
      {TOUCH_TRIGGER, GHOST, ""},
      {PLAYER_TRIGGER, SOLID_UNIT, ""},
      {PLAYER_TRIGGER, PLAYER, "sensor"},
      {WATER, SOLID_UNIT, "fluid"},
      {WATER, GHOST, "fluid"},
      {WATER, PART, ""},
      {PART, SOLID_TILE, "collision"},
  };
  for (const Case& c : cases) {
    PhysSpace space;
    CbType ta = CbType::Make(), tb = CbType::Make();
    std::string seen;
    // Listening for all three kinds lets a row fail on an event of the wrong kind as well as on a
    // missing one.
    for (InteractionKind k : {InteractionKind::COLLISION, InteractionKind::SENSOR, InteractionKind::FLUID})
      space.AddListener({InteractionPhase::BEGIN, k, ta, tb, [&seen](const InteractionEvent& e) {
                           seen += (seen.empty() ? "" : ",") + std::string(KindName(e.kind));
                         }});
    space.AddBody(MakeBody(c.a, {0, 0}, ta));
    space.AddBody(MakeBody(c.b, {4, 4}, tb));
    space.Step(CONTACT_DT);
    // The second step would expose a BEGIN raised twice for one lasting touch: the log would read
    // "sensor,sensor" instead of "sensor".
    space.Step(CONTACT_DT);
    EXPECT_EQ(seen, c.expect) << c.a.name << " with " << c.b.name;
  }
}

TEST(PhysInteraction, FallRaisesBeginThenOngoingThenEndWithContacts) {
  PhysSpace space;
  space.SetGravity({0, 588});
  CbType box_t = CbType::Make(), ground_t = CbType::Make();
  auto ground = PhysBody::Make(BodyKind::STATIC);
  ground->AddBox({-100, 0, 200, 20});
  ground->AddCbType(ground_t);
  auto box = PhysBody::Make(BodyKind::DYNAMIC);
  box->AddBox({-8, -8, 16, 16});
  // The box's lower edge starts at -40 + 8 = -32, and the ground's top is at 0.
  box->SetPosition({0, -40});
  box->AddCbType(box_t);
  space.AddBody(ground);
  space.AddBody(box);

  std::string log;
  std::vector<InteractionEvent> ongoing;
  for (InteractionPhase ph : {InteractionPhase::BEGIN, InteractionPhase::ONGOING, InteractionPhase::END})
    // Listener types given box first: events must come with the box as `first` whatever Chipmunk's order.
    space.AddListener({ph, InteractionKind::COLLISION, box_t, ground_t, [&](const InteractionEvent& e) {
                         EXPECT_EQ(e.first, box);
                         EXPECT_EQ(e.second, ground);
                         log += e.phase == InteractionPhase::BEGIN ? 'B' : e.phase == InteractionPhase::END ? 'E' : 'o';
                         if (e.phase == InteractionPhase::ONGOING) ongoing.push_back(e);
                       }});
  int first_touch = -1;
  for (int i = 0; i < 120; ++i) {
    space.Step(CONTACT_DT);
    // Keeps the index of the step that raised the first event; the expected log length is worked
    // out from it.
    if (first_touch < 0 && !log.empty()) first_touch = i;
  }
  // Falling 32 pixels at 588 px/s^2 takes about a third of a second.
  EXPECT_GE(first_touch, 15);
  EXPECT_LE(first_touch, 25);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log.substr(0, 2), "Bo");  // ongoing already in the step it begins
  EXPECT_EQ(log.find_first_not_of('o', 1), std::string::npos) << log;  // one begin, then only ongoing
  // The touching step logs both B and o, and each later step one more o. With a first touch at
  // step 19 that makes 1 + (120 - 19) = 102 letters, so a single skipped step would show.
  EXPECT_EQ(log.size(), 1u + (120 - first_touch));
  // Resting: two corner contacts on the ground's top, hardly overlapping, normal pointing from box to ground.
  const InteractionEvent& last = ongoing.back();
  ASSERT_EQ(last.contacts.size(), 2u);
  for (const ContactPoint& c : last.contacts) {
    EXPECT_NEAR(c.point.y, 0, 0.5);
    EXPECT_NEAR(std::fabs(c.point.x), 8, 0.5);
    EXPECT_GE(c.depth, -0.01);
    EXPECT_LT(c.depth, 0.5);
  }
  // The y axis points down, so a normal from the box to the ground beneath it is +1.
  EXPECT_NEAR(last.normal.y, 1, 1e-6);

  // Lifted away: one END, nothing after it.
  box->SetPosition({0, -200});
  box->SetVelocity({0, 0});
  // Two steps, so that a late or repeated END would still reach the log.
  space.Step(CONTACT_DT);
  space.Step(CONTACT_DT);
  EXPECT_EQ(log.back(), 'E');
  EXPECT_EQ(std::count(log.begin(), log.end(), 'E'), 1);
}

TEST(PhysInteraction, OngoingGivesPenetrationDepth) {
  PhysSpace space;
  CbType a = CbType::Make(), b = CbType::Make();
  auto ground = PhysBody::Make(BodyKind::STATIC);
  ground->AddBox({-100, 0, 200, 20});
  ground->AddCbType(b);
  auto box = PhysBody::Make(BodyKind::DYNAMIC);
  box->AddBox({-8, -8, 16, 16});
  // The centre at -2 puts the lower edge at 6, against a ground top at 0.
  box->SetPosition({0, -8 + 6});  // six pixels into the ground
  box->AddCbType(a);
  space.AddBody(ground);
  space.AddBody(box);
  // Stays 0 if no event comes, which fails the check below just as a wrong depth does.
  double deepest = 0;
  space.AddListener({InteractionPhase::ONGOING, InteractionKind::COLLISION, a, b, [&](const InteractionEvent& e) {
                       for (auto& c : e.contacts) deepest = std::max(deepest, c.depth);
                     }});
  space.Step(CONTACT_DT);
  EXPECT_NEAR(deepest, 6, 0.05);
}

TEST(PhysInteraction, KinematicSensorMovedEveryStepSeesStaticBodiesComeAndGo) {
  PhysSpace space;
  CbType scope = CbType::Make(), onscreen = CbType::Make();
  std::vector<std::shared_ptr<PhysBody>> tiles;
  for (int i = 0; i < 10; ++i) {
    auto t = PhysBody::Make(BodyKind::STATIC);
    t->AddBox({0, 0, 16, 16})->SetFilter(SOLID_TILE.filter);
    // The half pixel keeps edges from ever meeting exactly, since the view moves in whole pixels.
    // Without it the expected step could hang on whether mere touching counts.
    t->SetPosition({100.5 + i * 16, 0});
    t->AddCbType(onscreen);
    space.AddBody(t);
    tiles.push_back(t);
  }
  auto view = PhysBody::Make(BodyKind::KINEMATIC);
  PhysShape* vs = view->AddBox({0, 0, 40, 30});
  vs->SetSensor(true);
  vs->SetFilter(VIEW.filter);
  view->AddCbType(scope);
  view->SetPosition({0, -5});
  space.AddBody(view);

  // A -1 marks a tile that never began or never ended; begins catches a tile that is reported more
  // than once.
  std::vector<int> began(tiles.size(), -1), ended(tiles.size(), -1), begins(tiles.size(), 0);
  int step = 0;
  // Turns a body into its place in the row. The result is a valid subscript only for tiles, which
  // holds because the listeners ask for the onscreen type and tiles alone carry it.
  auto index = [&](const std::shared_ptr<PhysBody>& b) {
    return static_cast<int>(std::find(tiles.begin(), tiles.end(), b) - tiles.begin());
  };
  space.AddListener({InteractionPhase::BEGIN, InteractionKind::SENSOR, scope, onscreen,
                     [&](const InteractionEvent& e) {
                       began[index(e.second)] = step;
                       ++begins[index(e.second)];
                     }});
  space.AddListener({InteractionPhase::END, InteractionKind::SENSOR, scope, onscreen,
                     [&](const InteractionEvent& e) { ended[index(e.second)] = step; }});
  // The view slides right 3 pixels a step, positioned before every step as the camera moves it.
  for (step = 1; step <= 150; ++step) {
    // The box's origin is its top left corner, so the view's left edge is exactly step * 3.
    view->SetPosition({step * 3.0, -5});
    space.Step(CONTACT_DT);
  }
  for (size_t i = 0; i < tiles.size(); ++i) {
    double left = 100.5 + i * 16, right = left + 16;
    // Touching starts once the view's right edge (x + 40) passes the tile's left edge, and stops once the
    // view's left edge passes its right edge.
    EXPECT_EQ(began[i], static_cast<int>((left - 40) / 3) + 1) << "tile " << i;
    // For tile 0 the right edge is 116.5, and 116.5 / 3 truncates to 38. At step 38 the view's
    // left edge is at 114, still touching; at step 39 it is at 117, past the tile.
    EXPECT_EQ(ended[i], static_cast<int>(right / 3) + 1) << "tile " << i;
    EXPECT_EQ(begins[i], 1) << "tile " << i;
  }
}

TEST(PhysInteraction, ListenersMayRemoveAndDropBodies) {
  PhysSpace space;
  space.SetGravity({0, 588});
  CbType box_t = CbType::Make(), ground_t = CbType::Make();
  auto ground = PhysBody::Make(BodyKind::STATIC);
  ground->AddBox({-100, 0, 200, 20});
  ground->AddCbType(ground_t);
  space.AddBody(ground);
  // Watches the first box without holding it, so the test can tell when the last owner lets go.
  std::weak_ptr<PhysBody> watch;
  {
    auto box = PhysBody::Make(BodyKind::DYNAMIC);
    box->AddBox({-8, -8, 16, 16});
    box->SetPosition({0, -10});
    box->AddCbType(box_t);
    space.AddBody(box);
    watch = box;
  }  // only the space holds the box now
  auto second = PhysBody::Make(BodyKind::DYNAMIC);
  second->AddBox({-8, -8, 16, 16});
  // Starts 30 pixels higher than the first box and so lands later, at about step 20 against step
  // 5. The handler relies on this order.
  second->SetPosition({40, -40});
  second->AddCbType(box_t);
  space.AddBody(second);

  std::string log;
  space.AddListener({InteractionPhase::BEGIN, InteractionKind::COLLISION, box_t, ground_t,
                     [&](const InteractionEvent& e) {
                       log += "B";
                       // The first box to land is dropped, the second takes the ground away.
                       if (e.first == second) space.RemoveBody(ground.get());
                       else space.RemoveBody(e.first.get());
                     }});
  space.AddListener({InteractionPhase::END, InteractionKind::COLLISION, box_t, ground_t,
                     [&](const InteractionEvent&) { log += "E"; }});
  for (int i = 0; i < 30; ++i) space.Step(CONTACT_DT);
  EXPECT_EQ(log, "BEBE");  // each removal ends its contact, delivered right after the handler returns
  EXPECT_TRUE(watch.expired());  // the space's hold was the last; the events' holds have gone too
  EXPECT_EQ(second->Space(), &space);
  EXPECT_EQ(ground->Space(), nullptr);
  EXPECT_EQ(space.Bodies().size(), 2u);  // the world body and the second box
  // A removed body keeps working and may join again.
  space.AddBody(ground);
  // The box went on falling once its ground was gone, so it is put back above it and stopped. The
  // same handler then removes the ground again, which adds the third "BE".
  second->SetPosition({0, -30});
  second->SetVelocity({0, 0});
  for (int i = 0; i < 60; ++i) space.Step(CONTACT_DT);
  EXPECT_EQ(log, "BEBEBE");
}

TEST(PhysInteraction, ListenerMayDestroyTheSpace) {
  auto space = std::make_unique<PhysSpace>();
  space->SetGravity({0, 588});
  CbType box_t = CbType::Make(), ground_t = CbType::Make();
  auto ground = PhysBody::Make(BodyKind::STATIC);
  ground->AddBox({-100, 0, 200, 20});
  ground->AddCbType(ground_t);
  space->AddBody(ground);
  std::vector<std::shared_ptr<PhysBody>> boxes;
  for (int i = 0; i < 3; ++i) {
    auto b = PhysBody::Make(BodyKind::DYNAMIC);
    b->AddBox({-8, -8, 16, 16});
    // Each box reaches 1 pixel into the ground and they stand 30 apart, so all three contacts
    // begin in the same step and none is between boxes.
    b->SetPosition({i * 30.0, -7});
    b->AddCbType(box_t);
    space->AddBody(b);
    boxes.push_back(b);
  }
  // The two anchors meet at the box's starting place, so the joint begins without strain. It is
  // there to show that joints are detached with the space, as bodies are.
  auto pin = PhysJoint::MakePivot(boxes[0], space->World(), {0, 0}, {0, -7});
  ASSERT_TRUE(space->AddJoint(pin));
  int calls = 0;
  space->AddListener({InteractionPhase::BEGIN, InteractionKind::COLLISION, box_t, ground_t,
                      [&](const InteractionEvent&) {
                        ++calls;
                        space.reset();  // the round switches rooms from inside a contact script
                      }});
  space->Step(CONTACT_DT);
  EXPECT_EQ(calls, 1);  // three boxes touched, but the space went with the first event
  EXPECT_EQ(space, nullptr);
  for (auto& b : boxes) EXPECT_EQ(b->Space(), nullptr);
  EXPECT_EQ(pin->Space(), nullptr);

  // The bodies outlive their space and can go into a new one.
  PhysSpace next;
  next.AddBody(ground);
  for (auto& b : boxes) next.AddBody(b);
  next.Step(CONTACT_DT);
  EXPECT_EQ(boxes[1]->Space(), &next);
}

// Here the space itself survives: it must drop the two contacts still waiting, yet remain fit for
// new bodies and steps.
TEST(PhysInteraction, ClearInsideListenerStopsDeliveryAndKeepsHandles) {
  PhysSpace space;
  CbType a = CbType::Make(), b = CbType::Make();
  auto s = PhysBody::Make(BodyKind::STATIC);
  s->AddBox({0, 0, 50, 50});
  s->AddCbType(b);
  space.AddBody(s);
  for (int i = 0; i < 3; ++i) {
    auto d = PhysBody::Make(BodyKind::DYNAMIC);
    d->AddBox({0, 0, 5, 5});
    // At x = 2, 12 and 22 the small boxes lie wholly inside the static one and clear of each
    // other, giving three contacts in one step.
    d->SetPosition({10.0 * i + 2, 2});
    d->AddCbType(a);
    space.AddBody(d);
  }
  int calls = 0;
  space.AddListener({InteractionPhase::BEGIN, InteractionKind::COLLISION, a, b, [&](const InteractionEvent&) {
                       ++calls;
                       space.Clear();
                     }});
  space.Step(CONTACT_DT);
  EXPECT_EQ(calls, 1);
  // The world body stays through a clear.
  EXPECT_EQ(space.Bodies().size(), 1u);
  EXPECT_EQ(s->Space(), nullptr);
  space.AddBody(s);
  space.Step(CONTACT_DT);
  EXPECT_EQ(calls, 1);  // its listeners went with the clear
}

// The same scene is run with different gaps between allocations. Any ordering by address inside
// the space would change the order of events or the final positions, and so the text that run
// returns.
TEST(PhysInteraction, RunsRepeatExactlyWhereverTheBodiesLieInMemory) {
  auto run = [](size_t padding) {
    // Holds the blocks until the run ends; freed earlier, their room could be used again and the
    // layout would shift less.
    std::vector<std::unique_ptr<char[]>> pad;
    PhysSpace space;
    space.SetGravity({0, 588});
    CbType t = CbType::Make();
    std::vector<std::shared_ptr<PhysBody>> bodies;
    for (int i = 0; i < 30; ++i) {
      pad.emplace_back(new char[padding * (i % 3 + 1)]);  // shift where Chipmunk's shapes land
      auto b = PhysBody::Make(i < 10 ? BodyKind::STATIC : BodyKind::DYNAMIC);
      if (i % 2) {
        b->AddCircle(5);
      } else {
        b->AddBox({-6, -6, 12, 12});
      }
      // The first ten form a floor at y = 0, the rest two rows at -35 and -50. Boxes and circles
      // alternate 11 apart, which is 6 + 5, so neighbours in a row start edge to edge and many
      // contacts compete for order.
      b->SetPosition(i < 10 ? PhysVec{i * 12.0, 0} : PhysVec{(i % 10) * 11.0 + 3, -20.0 - (i / 10) * 15});
      b->AddCbType(t);
      space.AddBody(b);
      bodies.push_back(b);
    }
    std::string log;
    // Logs a body by its place in the list, since an address would differ between runs by itself.
    auto index = [&](const std::shared_ptr<PhysBody>& b) {
      return std::to_string(std::find(bodies.begin(), bodies.end(), b) - bodies.begin());
    };
    for (InteractionPhase ph : {InteractionPhase::BEGIN, InteractionPhase::END})
      space.AddListener({ph, InteractionKind::COLLISION, t, t, [&](const InteractionEvent& e) {
                           log += (e.phase == InteractionPhase::BEGIN ? "B" : "E") + index(e.first) + "-" +
                                  index(e.second) + " ";
                         }});
    for (int i = 0; i < 90; ++i) {
      if (i == 60)
        for (int k = 0; k < 10; k += 2) space.RemoveBody(bodies[k].get());  // the floor gives way in part
      space.Step(1.0 / 60);
    }
    // Final positions join the log to six decimals, so a drift that changes no event is caught
    // too.
    for (auto& b : bodies) log += std::to_string(b->Position().x) + "," + std::to_string(b->Position().y) + " ";
    return log;
  };
  std::string first = run(24);
  EXPECT_EQ(run(1000), first);
  EXPECT_EQ(run(64 * 1024), first);
  // Guards the test itself: without any END the removal of the floor would have exercised nothing.
  EXPECT_NE(first.find('E'), std::string::npos);
}
