#pragma once
#include <memory>
#include <string>
#include <vector>

#include "sys/Random.h"

// Builds a complete map text from a seed text, a world ("rogue" or "jungle") and a size 0..3; the same
// three always give the same map.
class MapGenerator {
 public:
  static const std::vector<std::string> Worlds;
  std::string world;
  int size = 0;
  Random random;

  MapGenerator(const std::string& seed, const std::string& world, int size = 0, bool load_bits = true,
               bool load_units = true);
  std::string GetMap();
};
