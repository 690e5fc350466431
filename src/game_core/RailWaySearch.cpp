/*
 * Turns a chain of rail cells into a list of corner points. The constructor snaps the unit to its
 * 16 px cell and derives a step from its angle; BuildWay then alternates between running to the
 * end of a stretch and turning there. The caps on stretch and points make the walk end on any
 * layout.
 */
#include "game_core/RailWaySearch.h"

#include <cmath>

#include "amap/Data.h"
#include "amap/Unit.h"
#include "amap/Way.h"
#include "amap/WayPoint.h"
#include "game_core/IQReader.h"
#include "platform/physics/PhysBody.h"

namespace {
// Bounds of the walk: no straight stretch and no track is longer than this.
constexpr int MAX_STRETCH = 4096;
constexpr int MAX_POINTS = 4096;
}  // namespace

RailWaySearch::RailWaySearch(Unit& u) {
  const PhysVec at = IQReader::BodyAt(u);
  const double fx = std::floor(at.x / 16), fy = std::floor(at.y / 16);
  // Written as a negated test so that NaN fails too; the limit keeps the conversion to int below
  // in range.
  if (!(std::fabs(fx) < 1e9 && std::fabs(fy) < 1e9)) {
    u.data.Remove(Data::WAYPOINTS);
    return;
  }
  const int cx = int(fx), cy = int(fy);
  IQReader::Place(u, {cx * 16.0 + 8, cy * 16.0 + 8});
  const double a = u.f_body ? u.f_body->Angle() : u.rotation;
  const Step dir{IQReader::AxisStep(std::cos(a)), IQReader::AxisStep(std::sin(a))};
  std::shared_ptr<Way> way;
  if (IQReader::RailAt(cx, cy)) {
    way = std::make_shared<Way>();
    BuildWay(*way, cx, cy, dir);
  }
  if (way && way->Len() > 1)
    u.data.Set(Data::WAYPOINTS, way);
  else
    u.data.Remove(Data::WAYPOINTS);
}

void RailWaySearch::BuildWay(Way& way, int cx, int cy, Step dir) {
  for (int points = 0; points <= MAX_POINTS; ++points) {
    Step forward = dir;
    for (int n = 0; n < MAX_STRETCH && IQReader::RailAt(cx, cy); ++n) {
      cx += dir.dx;
      cy += dir.dy;
      forward = dir;
    }
    cx -= dir.dx;  // back onto the last rail cell of the stretch
    cy -= dir.dy;
    const WayPoint corner(cx, cy, 0, true);
    // Back at the first point the way closes by itself; back at a later one it does not, and
    // Mirror is called.
    if (way.IsSameExist(corner)) {
      if (!way.IsFirst(cx, cy, true)) way.Mirror();
      return;
    }
    way.AddWayPoint(cx, cy, true);
    dir = AddRotation(dir);
    // After an eastward stretch this tries south, west and north, then stops at east again. A lone
    // rail cell so comes back to its own point, and the constructor does not store a way of one
    // point.
    for (int turns = 0; turns < 4 && !IQReader::RailAt(cx + dir.dx, cy + dir.dy) && !(dir == forward); ++turns)
      dir = AddRotation(dir);
  }
}

RailWaySearch::Step RailWaySearch::AddRotation(Step s) {
  const double a = std::atan2(double(s.dy), double(s.dx)) + M_PI / 2;
  return {IQReader::AxisStep(std::cos(a)), IQReader::AxisStep(std::sin(a))};
}
