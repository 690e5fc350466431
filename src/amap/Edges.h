#pragma once

// Auto-tiling kinds of a bit's edge_type, set by the sprite loader from the sheets it finds.
class Edges {
 public:
  static constexpr int NONE = 0;
  static constexpr int FULL = 15;  // sixteen pieces
  static constexpr int V3 = 3;     // three stacked pieces
};
