#pragma once
#include <memory>
#include <vector>

class MapBit;

// Placed tiles while the round runs: burning, damage and destruction, bridges, tiles added in play, the
// waypoint arrow and the water set-up of each room.
class MapLogic {
 public:
  std::vector<std::shared_ptr<MapBit>> firedmapbits;  // burning tiles of the current room

  void Frame();
  // At every room entry: burning list emptied, waypoints ordered, the room's water set up.
  void RoomSwitch();
  // Whether no wall lies on the straight line between two pixel points (at most 16 cells are looked at).
  bool FreeWayChekSimple(double x, double y, double tx, double ty) const;
};
