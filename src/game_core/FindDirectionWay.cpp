#include "game_core/FindDirectionWay.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "amap/Data.h"
#include "amap/MapPoint.h"
#include "amap/Room.h"
#include "amap/Unit.h"
#include "game_core/IQReader.h"
#include "platform/physics/PhysBody.h"
#include "sys/Wath.h"

namespace {
// No rail run is longer than this many cells: a room of rails cannot stall the count.
constexpr int MAX_STRAIGHT_RUN = 4096;

int CountRails(int cx, int cy, int dx, int dy) {
  int n = 0;
  while (n < MAX_STRAIGHT_RUN && IQReader::RailAt(cx + (n + 1) * dx, cy + (n + 1) * dy)) ++n;
  return n;
}
}  // namespace

FindDirectionWay::FindDirectionWay(Unit& u, int target, int fail, double angle) {
  if (angle == -100) angle = Wath::RadToDeg(u.f_body ? u.f_body->Angle() : u.rotation) + 90;
  TryThis(u, target, fail, angle);
  if (!u.data.Has(Data::WAYPOINTS)) TryThis(u, target, fail, angle + 90);
}

void FindDirectionWay::TryThis(Unit& u, int target, int fail, double angle) {
  // The step is rounded, not cut: an angle read back from radians (89.99999...) still gives its axis.
  // Only the four axis steps make a run; a diagonal finds none.
  const double a = Wath::DegToRads(angle);
  const int dx = IQReader::AxisStep(std::cos(a)), dy = IQReader::AxisStep(std::sin(a));
  IQReader::SetVelocity(u, {0, 0});
  u.iq = fail;
  const PhysVec at = IQReader::BodyAt(u);
  const double fx = std::floor(at.x / 16), fy = std::floor(at.y / 16);
  if (!(std::fabs(fx) < 1e9 && std::fabs(fy) < 1e9)) return;
  const int cx = int(fx), cy = int(fy);
  if (!IQReader::RailAt(cx, cy)) return;
  IQReader::Place(u, {cx * 16.0 + 8, cy * 16.0 + 8});
  if (std::abs(dx) + std::abs(dy) != 1) return;
  const int ahead = CountRails(cx, cy, dx, dy), behind = CountRails(cx, cy, -dx, -dy);
  if (ahead == 0 && behind == 0) return;
  MapPoint first = Room::GetTagVec(cx + ahead * dx, cy + ahead * dy);
  MapPoint second = Room::GetTagVec(cx - behind * dx, cy - behind * dy);
  u.data.Set(Data::WAYPOINTS, std::vector<MapPoint>{first, second});
  u.data.Set(Data::WAYPOINT, first);
  u.iq_timer = -1;
  u.iq = target;
}
