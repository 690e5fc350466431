/*
 * Leads a unit round a closed list of points. MoveToNext steps to the next point, wraps at the
 * end, sets the body's velocity and leaves the travel time in iq_timer.
 */
#include "amap/Way.h"

#include <cmath>

#include "amap/MapServices.h"
#include "amap/Unit.h"
#include "sys/Sys.h"


void Way::AddWayPoint(int x, int y, bool mapcord) { points_.emplace_back(x, y, 0, mapcord); }

int Way::EnterCount(const WayPoint& wp) const {
  int n = 0;
  for (const WayPoint& p : points_)
    if (p.id == wp.id) ++n;
  return n;
}

bool Way::IsFirst(int x, int y, bool map) const {
  if (points_.empty()) return false;
  // Built as AddWayPoint builds its points, so both sides compare in the same units.
  WayPoint p(x, y, 0, map);
  return points_.front().x == p.x && points_.front().y == p.y;
}

int Way::GetMap(double px) {
  // Floor keeps negatives apart from cell 0: -1 gives -1, not 0.
  double c = std::floor(px / 16);
  if (!(c > -2147483648.0 && c < 2147483647.0)) return 0;
  return int(c);
}

MapPoint Way::MoveToNext(Unit& u) {
  if (points_.empty()) return {};
  ++current_;
  if (current_ >= Len()) current_ = 0;
  const WayPoint& p = points_[size_t(current_)];
  double bx = u.x, by = u.y;
  MapServices::services.BodyPosition(u, bx, by);
  double dx = p.x - bx, dy = p.y - by;
  double len = std::sqrt(dx * dx + dy * dy);
  MapPoint v;
  // For a point 30 and 40 away at speed 5, len is 50, the time 10 and the velocity (3, 4).
  // Otherwise the unit is stopped.
  if (u.speed > 0 && std::isfinite(u.speed) && len > 0 && std::isfinite(len)) {
    u.iq_timer = len / u.speed;
    v = {dx / len * u.speed, dy / len * u.speed};
  } else {
    u.iq_timer = 0;
  }
  MapServices::services.SetBodyVelocity(u, v.x, v.y);
  return v;
}

void Way::Trace() const {
  for (size_t i = 0; i < points_.size(); ++i)
    Sys::Out(std::to_string(i) + " " + std::to_string(points_[i].x) + " " + std::to_string(points_[i].y), "Way");
}
