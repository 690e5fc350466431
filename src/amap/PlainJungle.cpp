/*
 * Draws a strip of ground column by column from left to right as a random walk of its top row g,
 * then stores the map as text. k picks the step and n runs down until both are drawn again.
 */
#include "amap/PlainJungle.h"

#include <cmath>

#include "amap/Bit.h"
#include "amap/Map.h"
#include "sys/Random.h"

namespace {
int Round(double v) { return int(std::floor(v + 0.5)); }

void Ground(Map& map, int c, int g, const BitPtr& bit) {
  for (int r = g; r <= 11; ++r) map.SwitchMapBit(c, r, Map::LAYER_MB_SOLID, 0, 1, bit);
}
}  // namespace

PlainJungle::PlainJungle(int size, Random& rnd) {
  Map map;
  BitPtr ground = Bit::Find("grn.jungle"), back = Bit::Find("grn.junback"), start = Bit::Find("lgc.aaa");
  const int L = (size + 1) * 25;
  int g = Round(10 * rnd.Num());
  for (int c = -3; c <= -1; ++c) Ground(map, c, g, ground);
  map.SwitchMapBit(-2, g - 1, Map::LAYER_MB_SOLID, 0, 1, start);
  int k = 0;
  int n = 3 + Round(rnd.Num() * 4);
  int c = -1;
  while (c < L) {
    BitPtr bit = ground;
    --n;
    switch (k) {
      case 1: g += 1; break;
      case 2: g -= 1; break;
      case 3: g += 2; n -= 2; break;
      case 4: g -= 2; n -= 2; break;
      case 5: bit = back; n -= 2; break;
      default: break;
    }
    if (n <= 0) {
      n = int(2 + rnd.Num() * 10);
      k = Round(rnd.Num() * 10);
    }
    // Turns the walk back at its limits: from 9 a step of 2 gives 11, still one solid row, and the
    // next column rises to 10.
    if (g >= 10) k = 2;
    if (g <= 0) k = 1;
    ++c;
    Ground(map, c, g, bit);
  }
  MapString = map.GetMap();
}
