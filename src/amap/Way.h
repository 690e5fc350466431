#pragma once
#include <functional>
#include <string>
#include <vector>

#include "amap/MapPoint.h"
#include "amap/WayPoint.h"

class Unit;

// The closed loop of points that a rail mover travels.
class Way {
 public:
  // The unit's body (its position, setting its velocity) is reached through MapServices (the physics
  // bridge); without a body the unit's own position is used and the velocity is only returned.

  explicit Way(const std::string& unused = "") {}
  void AddWayPoint(int x, int y, bool mapcord);
  int Len() const { return int(points_.size()); }
  const WayPoint& At(int i) const { return points_.at(size_t(i)); }
  bool IsSameExist(const WayPoint& wp) const { return EnterCount(wp) > 0; }
  int EnterCount(const WayPoint& wp) const;
  bool IsFirst(int x, int y, bool map) const;
  static int GetMap(double px);
  // Heads the unit for the next point: its iq_timer becomes the trip's seconds. Returns the velocity.
  // A speed that is not above 0, or a unit already on the point, gives no motion and a timer of 0.
  MapPoint MoveToNext(Unit& u);
  void Mirror() {}
  void Trace() const;
  int Current() const { return current_; }

 private:
  std::vector<WayPoint> points_;
  int current_ = -1;
};
