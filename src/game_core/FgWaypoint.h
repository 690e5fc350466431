#pragma once
#include <memory>

#include "game_core/Fg.h"

class Room;

// The arrow that leads the player to the room's next waypoint. It stands for the first waypoint of its
// room, whose `gi` links back to it while the waypoint is current.
class FgWaypoint : public Fg {
 public:
  std::weak_ptr<Room> room;  // the room of its waypoint (the arrow may outlive a room switch's clean)

  FgWaypoint();
};
