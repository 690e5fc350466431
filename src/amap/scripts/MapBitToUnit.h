#pragma once
#include <memory>

class MapBit;
class OnsScript;

// A free physics unit copied from a placed tile: its picture, size, shape and physics values, its
// basic hit points, at its body's place and angle. It falls and tumbles; the tile itself stays.
class MapBitToUnit {
 public:
  MapBitToUnit(const std::shared_ptr<MapBit>& tile, OnsScript* run = nullptr);
};
