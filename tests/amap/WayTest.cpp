/*
 * Checks route points and how a route drives a unit along them. Points given in 16-pixel cells or
 * in pixels both end as pixel positions, from which the id is built. Each MoveToNext call on a
 * route with points first advances the current index, then returns the velocity and leaves the
 * travel time in iq_timer.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "amap/Unit.h"
#include "amap/Way.h"
#include "amap/MapServices.h"

TEST(WayPoint, CellsBecomeCellCentresAndIdsMatchPixels) {
  // A cell maps to its centre: 2 x 16 + 8 = 40 and 5 x 16 + 8 = 88.
  WayPoint cell(2, 5, 0, true);
  WayPoint px(40, 88);
  EXPECT_EQ(cell.x, 40);
  EXPECT_EQ(cell.y, 88);
  EXPECT_EQ(cell.id, "40_88");
  EXPECT_EQ(px.id, "40_88");
  EXPECT_EQ(WayPoint(-1, -1, 0, true).id, "-8_-8");
  EXPECT_EQ(cell.Copy().id, "40_88");
  // Rounds down, not toward zero, so pixel -1 lies in cell -1.
  EXPECT_EQ(Way::GetMap(-1), -1);
  EXPECT_EQ(Way::GetMap(47.9), 2);
}

TEST(Way, PointsCountsAndFirst) {
  Way w;
  EXPECT_FALSE(w.IsFirst(0, 0, false));
  w.AddWayPoint(2, 5, true);
  w.AddWayPoint(3, 5, true);
  w.AddWayPoint(40, 88, false);
  EXPECT_EQ(w.Len(), 3);
  EXPECT_EQ(w.At(1).x, 56);
  EXPECT_TRUE(w.IsFirst(2, 5, true));
  EXPECT_TRUE(w.IsFirst(40, 88, false));
  EXPECT_FALSE(w.IsFirst(3, 5, true));
  EXPECT_EQ(w.EnterCount(WayPoint(40, 88)), 2);
  EXPECT_TRUE(w.IsSameExist(WayPoint(3, 5, 0, true)));
  EXPECT_FALSE(w.IsSameExist(WayPoint(3, 6, 0, true)));
}

TEST(Way, MoveToNextWrapsAndTimesTheTrip) {
  Way w;
  w.AddWayPoint(64, 0, false);
  w.AddWayPoint(64, 48, false);
  Unit u("rail", 0, 0, 0, 1, false);
  u.speed = 32;
  MapPoint v = w.MoveToNext(u);
  EXPECT_EQ(w.Current(), 0);
  // 64 pixels at speed 32 take 2 seconds.
  EXPECT_DOUBLE_EQ(u.iq_timer, 2);
  EXPECT_DOUBLE_EQ(v.x, 32);
  EXPECT_DOUBLE_EQ(v.y, 0);
  u.x = 64;
  v = w.MoveToNext(u);
  EXPECT_EQ(w.Current(), 1);
  EXPECT_DOUBLE_EQ(u.iq_timer, 1.5);
  EXPECT_DOUBLE_EQ(v.y, 32);
  v = w.MoveToNext(u);
  EXPECT_EQ(w.Current(), 0);  // after the last point, the first again

  // The physics bridge's body position and velocity are used when installed.
  std::vector<MapPoint> set;
  MapServices::services.BodyPosition = [](const Unit&, double& x, double& y) {
    x = 64;
    y = 24;
    return true;
  };
  MapServices::services.SetBodyVelocity = [&](Unit&, double vx, double vy) { set.push_back({vx, vy}); };
  w.MoveToNext(u);
  ASSERT_EQ(set.size(), 1u);
  EXPECT_DOUBLE_EQ(set[0].y, 32);
  // Measured from the body at y 24: (48 - 24) / 32 = 0.75. The unit's own y of 0 would give 1.5.
  EXPECT_DOUBLE_EQ(u.iq_timer, 0.75);
}

TEST(Way, NoSpeedOrNoDistanceNeverDividesByZero) {
  struct Case {
    double speed, ux, uy;
  } cases[] = {{0, 0, 0}, {0, 64, 0}, {32, 64, 0}, {-5, 0, 0}, {NAN, 0, 0}, {INFINITY, 0, 0}};
  for (const Case& c : cases) {
    Way w;
    w.AddWayPoint(64, 0, false);
    Unit u("rail", c.ux, c.uy, 0, 1, false);
    u.speed = c.speed;
    // Preset so that a 0 afterwards proves the timer was written.
    u.iq_timer = 9;
    MapPoint v = w.MoveToNext(u);
    EXPECT_EQ(u.iq_timer, 0) << c.speed << " " << c.ux;
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 0);
  }
  Way empty;
  Unit u("rail", 0, 0, 0, 1, false);
  empty.MoveToNext(u);
  EXPECT_EQ(empty.Current(), -1);
}
