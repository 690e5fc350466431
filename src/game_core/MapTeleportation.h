#pragma once
#include <string>

// Moves the player on a script's "goto": into another room through the round's room switch, or, within
// the current room, by setting the hero's body to the point (nothing else changes). A room the map does
// not have is only logged.
class MapTeleportation {
 public:
  MapTeleportation(const std::string& room, int x, int y);
};
