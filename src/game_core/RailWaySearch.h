#pragma once
#include <memory>

class Unit;
class Way;

// Traces the rail track of a platform or a rail gun from its cell, done by the constructor: the unit is
// put on its cell's centre and, when that cell is a rail, the track is walked from it in the direction
// the unit faces (its rotation, components rounded), taking the last cell of every straight stretch as a
// way point and turning clockwise at each end until the rail goes on, until a point comes round again.
// A way of more than one point goes into data slot WAYPOINTS; otherwise the slot is emptied.
class RailWaySearch {
 public:
  explicit RailWaySearch(Unit& u);

 private:
  struct Step {
    int dx = 0, dy = 0;
    bool operator==(const Step&) const = default;
  };
  static void BuildWay(Way& way, int cx, int cy, Step dir);
  // A quarter turn clockwise on the screen (y grows downward), components rounded.
  static Step AddRotation(Step s);
};
