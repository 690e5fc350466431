#pragma once

class Unit;

// Sends a piston or an elevator to the next point of its two-point path (data slot WAYPOINTS), done by
// the constructor: the point after WAYPOINT becomes WAYPOINT, the body gets the unit's speed toward it
// (ten times that when `step` is above 0 and the point's index is a multiple of it) and the timer the
// travel time. A point the body already stands on is passed over. With a `new_code` of 0 or more the
// unit takes that code and keeps its velocity across room switches (slot SAVE_VEL).
class MoveKinToNextPoint {
 public:
  explicit MoveKinToNextPoint(Unit& u, int step = 0, int new_code = -1);
};
