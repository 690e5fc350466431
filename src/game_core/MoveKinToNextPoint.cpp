/*
 * Steps along a circular list of points and turns the next one into a velocity and a travel time.
 * Each point is tried at most once, so if the body stands on all of them, velocity and timer stay
 * unchanged.
 */
#include "game_core/MoveKinToNextPoint.h"

#include <cmath>
#include <vector>

#include "amap/Data.h"
#include "amap/MapPoint.h"
#include "amap/Unit.h"
#include "game_core/IQReader.h"

MoveKinToNextPoint::MoveKinToNextPoint(Unit& u, int step, int new_code) {
  if (new_code >= 0) {
    u.iq = new_code;
    u.data.Set(Data::SAVE_VEL, true);
  }
  const std::vector<MapPoint>* list = u.data.Get(Data::WAYPOINTS).Points();
  if (!list || list->empty()) return;
  // Copied because the loop writes to the same data store the pointer came from.
  const std::vector<MapPoint> points = *list;
  const int n = int(points.size());
  for (int tries = 0; tries < n; ++tries) {
    int index = -1;
    if (const MapPoint* now = u.data.Get(Data::WAYPOINT).Point())
      for (int i = 0; i < n; ++i)
        if (points[size_t(i)].x == now->x && points[size_t(i)].y == now->y) {
          index = i;
          break;
        }
    // An unset or unknown point leaves -1 and so starts at 0; the last wraps to 0.
    index = index + 1 >= n ? 0 : index + 1;
    const MapPoint p = points[size_t(index)];
    u.data.Set(Data::WAYPOINT, p);
    const double speed = step > 0 && index % step == 0 ? u.speed * 10 : u.speed;
    const PhysVec at = IQReader::BodyAt(u);
    const double dx = p.x - at.x, dy = p.y - at.y;
    const double len = std::hypot(dx, dy);
    if (len == 0) continue;  // standing on it already: on to the following point
    if (!(speed > 0) || !std::isfinite(speed) || !std::isfinite(len)) {
      IQReader::SetVelocity(u, {0, 0});
      u.iq_timer = 0;
      return;
    }
    IQReader::SetVelocity(u, {dx / len * speed, dy / len * speed});
    // An offset of (30, 40) at speed 25 gives velocity (15, 20) and timer 2.
    u.iq_timer = len / speed;
    return;
  }
}
