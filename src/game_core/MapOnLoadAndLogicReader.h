#pragma once

// The load pass of a round run on the round's own copy of the map: every room's "on_load" scripts
// (units, then tiles, then triggers), the logic layer cleared, extents from canvas tiles, and an
// under-water trigger in every room with water.
class MapOnLoadAndLogicReader {
 public:
  static constexpr int UNDER_WATER = 115;  // the under-water per-frame behaviour
  MapOnLoadAndLogicReader();
};
