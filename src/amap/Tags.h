#pragma once
#include <string>

class OnS;

// Tile tags, one per cell of a room's tag grid.
class Tags {
 public:
  static constexpr int NONE = 0;
  static constexpr int WALL = 1;
  static constexpr int IQ_WALL = 2;
  static constexpr int FAKE_WALL = 3;
  static constexpr int RAIL = 10;
  static constexpr int ELEVATOR = 11;
  static constexpr int WIRE = 12;
  static constexpr int BRIDGE = 13;
  static constexpr int LADDER = 14;

  // The constant named by an upper-cased word; 0 when none.
  static int Get(const std::string& upper_name);
  // tag_id from tag; a solid bit definition whose tag names nothing becomes a wall.
  static void SetBitTag(OnS& o);
  // Tags that carry a bridge.
  static bool Support(int tag) { return tag == WALL || tag == BRIDGE; }
};
