#pragma once
#include <memory>
#include <string>
#include <vector>

class MapBit;
class Room;
class FieldBullet;

// Placed tiles while the round runs: burning, damage and destruction, bridges, tiles added in play, the
// waypoint arrow and the water set-up of each room, and the line test over the cell tags.
class MapLogic {
 public:
  static constexpr double BURN_DAMAGE = 0.3;   // hit points a frame at normal speed
  static constexpr double ARROW_REACH = 64;    // the waypoint arrow stands at most this far from the player
  static constexpr double WAYPOINT_PASS = 16;  // a waypoint nearer than this is passed
  static constexpr int LINE_CELLS = 16;        // the line test looks at no more cells than this

  std::vector<std::shared_ptr<MapBit>> firedmapbits;  // burning tiles of the current room, each once

  void Frame();
  // At every room entry: burning list emptied, waypoints ordered, the room's water set up.
  void RoomSwitch();
  // Destroys a standing tile of the current room: death effect, bridge check, its "on_death" script
  // (while it still stands), then it leaves the field, the physics and its cell. A tile that is already
  // being destroyed, or that no longer stands in its cell, is left alone.
  void KillMapBit(const std::shared_ptr<MapBit>& tile, bool bridge_check = true);
  // Puts a bit (full catalogue name) into a cell while the round runs; with `pixels` x and y are pixels.
  void AddMapBit(double x, double y, int layer, double rotation, double scale, const std::string& bit, bool pixels);
  // A body and a field visual for a tile that lacks them.
  void DrawBitInPoint(MapBit& tile);
  // A bullet or a ray hits a placed tile: chips and sound where it is seen, fire, damage.
  void BulletHitMapBit(const FieldBullet& bullet, const std::shared_ptr<MapBit>& tile);
  // Whether no wall lies on the straight line between two pixel points (at most 16 cells are looked at).
  bool FreeWayChekSimple(double x, double y, double tx, double ty) const;
  // Whether the tile is being destroyed right now (its "on_death" script may still be running).
  bool Dying(const MapBit& tile) const;

 private:
  std::vector<const MapBit*> dying_;
  void WaypointStep(Room& room);
  void Unfire(const MapBit& tile);
};
