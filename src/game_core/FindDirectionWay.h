#pragma once

class Unit;

// Finds the two ends of the straight run of rail cells that a piston or an elevator stands on, done by
// the constructor. The run is looked for along `angle` (degrees; -100: the body's rotation + 90, so an
// unturned unit looks downward first), then a quarter turn further. Found: data slot WAYPOINTS holds the
// two end cells' centres (the end ahead first), WAYPOINT the first of them, the timer is spent and the
// unit takes `target`; else it takes `fail` and stands, its body on its cell's centre when that is a rail.
class FindDirectionWay {
 public:
  FindDirectionWay(Unit& u, int target, int fail = 0, double angle = -100);

 private:
  static void TryThis(Unit& u, int target, int fail, double angle);
};
