#pragma once
#include <memory>
#include <string>
#include <vector>

class Trigger;
class OnsScript;

// "script": a named action of a trigger area ("elevator", "opendoor", "kill", "player_to_transport",
// "break_floor"). `run`, when given, is the line the words came from (for its log lines).
class MapZoneOrders {
 public:
  MapZoneOrders(const std::vector<std::string>& words, const std::shared_ptr<Trigger>& area, OnsScript* run = nullptr);

 private:
  static constexpr int ELEVATOR_ONWAY = 111, ELEVATOR_PAUSE = 112;  // brain codes
  static constexpr int FLOOR_SEARCH = 20;                            // rows searched below the player
};
