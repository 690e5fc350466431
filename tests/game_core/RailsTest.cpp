#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/MapPoint.h"
#include "amap/Trigger.h"
#include "amap/Unit.h"
#include "amap/Way.h"
#include "amap/scripts/OnsScript.h"
#include "game_core/Behaviour.h"
#include "game_core/FindDirectionWay.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/IQReader.h"
#include "game_core/Logic.h"
#include "game_core/MoveKinToNextPoint.h"
#include "game_core/RailWaySearch.h"
#include "game_core/UnitsLogic.h"
#include "platform/physics/PhysBody.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

namespace {
constexpr double C(int cell) { return cell * 16.0 + 8; }  // a cell's centre

// Rails on layer 2: a vertical run (column 4, rows 3 to 7) and a horizontal one (row 10, columns 8 to 12)
// for pistons; an elevator shaft (column 20, rows 4 to 12) with its cabin at the bottom and a button two
// columns right of it; a closed rectangle (columns 30 to 36, rows 2 to 6); an L (row 2 from column 40 to
// 45, then column 45 down to row 7); lone rail cells (column 50, row 2; column 23, row 3).
std::string Tracks() {
  MapText m;
  auto& main = m.Room("main");
  for (int x = -4; x < 60; ++x) main.Tile(4, x, 14, "wls.steel");
  auto rail = [&](int x, int y) { main.Tile(2, x, y, "grf.rail"); };
  for (int y = 3; y <= 7; ++y) rail(4, y);
  for (int x = 8; x <= 12; ++x) rail(x, 10);
  for (int y = 4; y <= 12; ++y) rail(20, y);
  for (int x = 30; x <= 36; ++x) rail(x, 2), rail(x, 6);
  for (int y = 3; y <= 5; ++y) rail(30, y), rail(36, y);
  for (int x = 40; x <= 45; ++x) rail(x, 2);
  for (int y = 3; y <= 7; ++y) rail(45, y);
  rail(50, 2);
  rail(23, 3);
  main.Unit("piston", C(4), C(5)).Unit("lift", C(20), C(12)).Unit("liftbutton", C(22), C(12));
  main.Unit("railfiretrap", C(33), C(2)).Unit("railgun", C(40), C(2));
  main.Trigger("", 296, 180, 64, 40);  // a call area round the bottom of the shaft
  return m.Text();
}

class Rails : public ::testing::Test {
 protected:
  RoundRun r;
  void SetUp() override {
    r.Start(Tracks());
    r.Run(2);
  }
  std::vector<UnitPtr>& List() { return r.Round().map->room->units; }
  UnitPtr Named(const std::string& name) {
    for (const UnitPtr& u : List())
      if (u->name == name) return u;
    ADD_FAILURE() << "no " << name;
    return nullptr;
  }
  UnitPtr Add(const std::string& name, double x, double y, double rotation = 0) {
    r.L().units_logic->AddUnitLIST(name, x, y, 0);
    UnitPtr u = List().back();
    u->rotation = rotation;
    if (u->f_body) u->f_body->SetAngle(rotation);
    return u;
  }
  static PhysVec At(const Unit& u) { return u.f_body->Position(); }
  static std::vector<MapPoint> Ends(const Unit& u) {
    const std::vector<MapPoint>* p = u.data.Get(Data::WAYPOINTS).Points();
    return p ? *p : std::vector<MapPoint>{};
  }
  static std::vector<MapPoint> Corners(const Unit& u) {
    std::vector<MapPoint> out;
    if (auto way = u.data.Get(Data::WAYPOINTS).WayRef())
      for (int i = 0; i < way->Len(); ++i) out.push_back({double(way->At(i).x), double(way->At(i).y)});
    return out;
  }
  void Press(const UnitPtr& button) { OnsScript run(button, nullptr, "this switch", true, true, true); }
  // Frames until the unit's body comes within a pixel of a point (-1 when it does not within `limit`).
  int FramesTo(const Unit& u, MapPoint p, int limit) {
    for (int f = 1; f <= limit; ++f) {
      r.Run(1);
      if (std::hypot(At(u).x - p.x, At(u).y - p.y) < 1) return f;
    }
    return -1;
  }
};
}  // namespace

TEST_F(Rails, APistonFindsItsVerticalRunLowerEndFirstAndSlamsBackTenTimesAsFast) {
  UnitPtr p = Named("piston");
  EXPECT_EQ(p->iq, Behaviour::PISTON_ONWAY);
  EXPECT_EQ(Ends(*p), (std::vector<MapPoint>{{C(4), C(7)}, {C(4), C(3)}}));
  // Up its 32 px at 24 px/s, then back down the whole 64 px at ten times that.
  const int up = FramesTo(*p, {C(4), C(3)}, 200);
  EXPECT_NEAR(up, 32 / 24.0 * 60, 3);
  const int down = FramesTo(*p, {C(4), C(7)}, 200);
  EXPECT_NEAR(down, 64 / 240.0 * 60, 2);
  // The slam may end a frame past the end (4 px at this speed): the next trip up starts from there.
  const int up_again = FramesTo(*p, {C(4), C(3)}, 400);
  EXPECT_GE(up_again, 64 / 24.0 * 60 - 2);
  EXPECT_LE(up_again, 68 / 24.0 * 60 + 2);
  EXPECT_TRUE(p->data.Get(Data::WAYPOINT).Point() != nullptr);
}

TEST_F(Rails, ARunAcrossIsFoundByTheSecondTryLeftEndFirstAndBadPlacesGetTheFailCode) {
  UnitPtr across = Add("piston", C(10) + 5, C(10) - 3);
  across->iq = Behaviour::PISTON;
  FindDirectionWay find(*across, Behaviour::PISTON_ONWAY);
  EXPECT_EQ(across->iq, Behaviour::PISTON_ONWAY);
  EXPECT_EQ(Ends(*across), (std::vector<MapPoint>{{C(8), C(10)}, {C(12), C(10)}}));
  EXPECT_EQ(At(*across).x, C(10));  // put on its cell's centre
  EXPECT_EQ(At(*across).y, C(10));
  EXPECT_EQ(across->iq_timer, -1);
  // Off the rails, on a lone rail cell, or turned off the four axes: the fail code, standing.
  UnitPtr off = Add("piston", C(6), C(9)), lone = Add("piston", C(50), C(2)), skew = Add("piston", C(4), C(5), M_PI / 4);
  for (const UnitPtr& u : {off, lone, skew}) {
    FindDirectionWay again(*u, Behaviour::PISTON_ONWAY, 7);
    EXPECT_EQ(u->iq, 7) << u->id;
    EXPECT_FALSE(u->data.Has(Data::WAYPOINTS));
  }
  r.Run(30);
  EXPECT_EQ(At(*off).x, C(6));
  // A turn read back from radians a hair off a quarter still steps along its axis (the step is rounded):
  // the piston turned a quarter looks leftward first.
  UnitPtr turned = Add("piston", C(10), C(10), M_PI / 2 - 1e-9);
  FindDirectionWay found(*turned, Behaviour::PISTON_ONWAY);
  EXPECT_EQ(Ends(*turned), (std::vector<MapPoint>{{C(8), C(10)}, {C(12), C(10)}}));
}

TEST_F(Rails, TheNextPointIsPassedOverWhenTheBodyStandsOnIt) {
  UnitPtr p = Add("piston", C(4), C(7));
  p->data.Set(Data::WAYPOINTS, std::vector<MapPoint>{{C(4), C(7)}, {C(4), C(3)}});
  p->data.Set(Data::WAYPOINT, MapPoint{C(4), C(3)});
  MoveKinToNextPoint next(*p, 0, Behaviour::ELEVATOR_ONWAY);
  EXPECT_EQ(*p->data.Get(Data::WAYPOINT).Point(), (MapPoint{C(4), C(3)}));
  EXPECT_EQ(p->iq, Behaviour::ELEVATOR_ONWAY);
  EXPECT_TRUE(p->data.Get(Data::SAVE_VEL).Truthy());
  EXPECT_NEAR(p->f_body->Velocity().y, -24, 1e-9);
  EXPECT_NEAR(p->iq_timer, 64 / 24.0, 1e-9);
}

TEST_F(Rails, AButtonCallsTheCabinOfTheShaftBesideItAndShowsItsWay) {
  UnitPtr lift = Named("lift"), button = Named("liftbutton");
  EXPECT_EQ(lift->iq, Behaviour::ELEVATOR_PAUSE);
  EXPECT_EQ(At(*lift).y, C(12));
  EXPECT_EQ(button->iq, Behaviour::ELEVATOR_BUTTON);
  Press(button);
  EXPECT_EQ(button->data.Num(Data::SLUG_ID), lift->id);
  EXPECT_EQ(lift->iq, Behaviour::ELEVATOR_ONWAY);
  EXPECT_EQ(button->skin, 1);  // going up
  EXPECT_EQ(button->iq, Behaviour::WAITER);
  EXPECT_DOUBLE_EQ(button->iq_timer, lift->iq_timer);
  // Halfway up a second press is passed over while the button waits; the cabin stops exactly at the top.
  r.Run(60);
  Press(button);
  EXPECT_EQ(button->iq, Behaviour::WAITER);
  EXPECT_EQ(FramesTo(*lift, {C(20), C(4)}, 120) > 0, true);
  r.Run(5);
  EXPECT_EQ(lift->iq, Behaviour::ELEVATOR_PAUSE);
  EXPECT_EQ(At(*lift).x, C(20));
  EXPECT_EQ(At(*lift).y, C(4));
  EXPECT_EQ(lift->f_body->Velocity().y, 0);
  EXPECT_EQ(button->iq, Behaviour::ELEVATOR_BUTTON);
  EXPECT_EQ(button->skin, 0);
  // The next press sends it down.
  Press(button);
  EXPECT_EQ(button->skin, 2);
  r.Run(200);
  EXPECT_EQ(At(*lift).y, C(12));
  r.Run(1);
  Press(button);  // and up again
  r.Run(200);
  EXPECT_EQ(At(*lift).y, C(4));
  Press(button);
  r.Run(200);
  EXPECT_EQ(At(*lift).y, C(12));
  // A call area round the cabin sends it on one trip, as does the cabin's own call script.
  std::shared_ptr<Trigger> area = r.Round().map->room->triggers.front();
  OnsScript zone(area, nullptr, "map script elevator", true, true, true);
  EXPECT_EQ(lift->iq, Behaviour::ELEVATOR_ONWAY);
  r.Run(200);
  EXPECT_EQ(At(*lift).y, C(4));
  OnsScript away(area, nullptr, "map script elevator", true, true, true);  // the cabin is out of the area now
  EXPECT_EQ(lift->iq, Behaviour::ELEVATOR_PAUSE);
  OnsScript call(lift, nullptr, "this elevator", true, true, true);
  EXPECT_EQ(lift->iq, Behaviour::ELEVATOR_ONWAY);
  r.Run(200);
  EXPECT_EQ(At(*lift).y, C(12));
}

TEST_F(Rails, AButtonTakesTheRowBelowFirstAndOneWithoutACabinShowsSo) {
  // Rails both in the row below (the shaft's top, two columns left) and in its own row (the lone cell one
  // column right): the row below wins.
  UnitPtr lift = Named("lift");
  UnitPtr below = Add("liftbutton", C(22), C(3));
  Press(below);
  EXPECT_EQ(below->data.Num(Data::SLUG_ID), lift->id);
  UnitPtr none = Add("liftbutton", C(27), C(12));  // four columns off: nothing within reach
  for (int i = 0; i < 2; ++i) {
    Press(none);
    EXPECT_EQ(none->data.Num(Data::SLUG_ID), -1);
    EXPECT_EQ(none->skin, 3);
    EXPECT_EQ(none->iq, Behaviour::ELEVATOR_BUTTON);
  }
  // A shaft with no cabin in it.
  UnitPtr empty = Add("liftbutton", C(5), C(4));
  Press(empty);
  EXPECT_EQ(empty->data.Num(Data::SLUG_ID), -1);
  EXPECT_EQ(empty->skin, 3);
  // A cabin that is gone makes its button do nothing.
  r.Run(400);
  r.L().units_logic->UnsetUnit(lift);
  const int skin = below->skin;
  Press(below);
  EXPECT_EQ(below->skin, skin);
  EXPECT_EQ(below->iq, Behaviour::ELEVATOR_BUTTON);
}

TEST_F(Rails, ARailTrackGivesItsCornersClockwiseWhicheverWayThePlatformFaces) {
  const std::vector<MapPoint> clockwise = {{C(36), C(2)}, {C(36), C(6)}, {C(30), C(6)}, {C(30), C(2)}};
  UnitPtr right = Named("railfiretrap");
  EXPECT_EQ(right->iq, Behaviour::RAILMOVE);
  EXPECT_EQ(Corners(*right), clockwise);
  UnitPtr left = Add("railfiretrap", C(34), C(6), M_PI);  // on the bottom edge, facing left
  left->iq = Behaviour::PLATFORM;
  RailWaySearch search(*left);
  EXPECT_EQ(Corners(*left), (std::vector<MapPoint>{{C(30), C(6)}, {C(30), C(2)}, {C(36), C(2)}, {C(36), C(6)}}));
  // A run straight down gives its two ends; a turn a hair off a quarter (read back from radians) still
  // steps down.
  UnitPtr down = Add("railfiretrap", C(4), C(5), M_PI / 2 + 1e-9);
  RailWaySearch vertical(*down);
  EXPECT_EQ(Corners(*down), (std::vector<MapPoint>{{C(4), C(7)}, {C(4), C(3)}}));
  // Off the rails, or on a lone rail cell: no way, no brain, no motion.
  for (MapPoint at : {MapPoint{C(26), C(4)}, MapPoint{C(50), C(2)}}) {
    UnitPtr off = Add("railfiretrap", at.x, at.y);
    off->iq = Behaviour::PLATFORM;
    r.Run(30);
    EXPECT_EQ(off->iq, 0);
    EXPECT_FALSE(off->data.Has(Data::WAYPOINTS));
    EXPECT_EQ(At(*off).x, at.x);
    EXPECT_EQ(At(*off).y, at.y);
  }
}

TEST_F(Rails, APlatformReachesEveryCornerOfItsLoopRoundAndRound) {
  UnitPtr p = Named("railfiretrap");
  const std::vector<MapPoint> corners = Corners(*p);
  ASSERT_EQ(corners.size(), 4u);
  // Every frame's position; each corner is met within a frame's travel (40 px/s), in order, twice over.
  std::vector<size_t> met;
  for (int f = 0; f < 2 * 320 * 60 / 40 + 30; ++f) {  // twice round its 320 px, from 48 px before corner 0
    r.Run(1);
    for (size_t i = 0; i < corners.size(); ++i)
      if (std::hypot(At(*p).x - corners[i].x, At(*p).y - corners[i].y) < 40.0 / 60 &&
          (met.empty() || met.back() != i))
        met.push_back(i);
  }
  EXPECT_EQ(met, (std::vector<size_t>{0, 1, 2, 3, 0, 1, 2, 3}));
  EXPECT_EQ(p->iq, Behaviour::RAILMOVE);
}

TEST_F(Rails, ARailGunOnAnLShuttlesBetweenTheCornerAndTheEndFiring) {
  UnitPtr gun = Named("railgun");
  EXPECT_EQ(gun->iq, Behaviour::RAILMOVEGUN);
  EXPECT_EQ(Corners(*gun), (std::vector<MapPoint>{{C(45), C(2)}, {C(45), C(7)}}));
  double min_x = 1e9, min_y = 1e9, max_y = -1e9;
  for (int f = 0; f < 900; ++f) {
    r.Run(1);
    if (f > 200) min_x = std::min(min_x, At(*gun).x);
    min_y = std::min(min_y, At(*gun).y);
    max_y = std::max(max_y, At(*gun).y);
  }
  EXPECT_GT(min_x, C(45) - 1);  // once at the corner it never goes back toward its start
  EXPECT_NEAR(min_y, C(2), 1);
  EXPECT_NEAR(max_y, C(7), 1);
  EXPECT_TRUE(gun->fire);
}
