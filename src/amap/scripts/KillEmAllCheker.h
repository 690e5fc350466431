#pragma once

// The enemy count of the "kill them all" behaviour.
class KillEmAllCheker {
 public:
  // Units of every room of the map on team BAD or ZOMBIES.
  static int MapCount();
};
