#pragma once

// The bridge check at the cell of a destroyed tile: a side of bridge cells next to it that no wall holds
// up, at its end or from below, falls; each of its layer-4 tiles is destroyed without a further check.
class BridgeChek {
 public:
  BridgeChek(int x, int y);

 private:
  static bool Falls(int x, int y, int side);
};
