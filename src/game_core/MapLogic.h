#pragma once
#include <memory>
#include <vector>

class MapBit;
class FieldBullet;

// Placed tiles while the round runs: burning, damage and destruction, bridges, tiles added in play, the
// waypoint arrow and the water set-up of each room.
class MapLogic {
 public:
  std::vector<std::shared_ptr<MapBit>> firedmapbits;  // burning tiles of the current room

  void Frame();
  // At every room entry: burning list emptied, waypoints ordered, the room's water set up.
  void RoomSwitch();
  // Destroys a placed tile: debris, its script, its picture and body, its cell emptied.
  void KillMapBit(const std::shared_ptr<MapBit>& mb, bool bridge_check = true);
  // A bullet or a beam hits a placed tile.
  void BulletHitMapBit(FieldBullet& b, MapBit& mb);
};
