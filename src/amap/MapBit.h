#pragma once
#include <memory>
#include <string>

#include "amap/Bit.h"
#include "amap/OnS.h"

// A bit placed in a cell: x and y are the cell's column and row (16-pixel cells, may be negative).
class MapBit : public OnS {
 public:
  BitPtr bit;
  int z = 0;
  int edge = -1;
  double infire = 0;
  bool first_add = true;
  int top = -1;
  int bottom = -1;
  bool locked = false;
  bool f_me = true;

  MapBit(int x, int y, int z, const BitPtr& bit, double rotation, double scale, const std::string& script);
};
using MapBitPtr = std::shared_ptr<MapBit>;
