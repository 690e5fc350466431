/*
 * Turns a seed, a world name and a size into a map text by running the generator of that world.
 */
#include "amap/MapGenerator.h"

#include <algorithm>

#include "amap/Bit.h"
#include "amap/PlainJungle.h"
#include "amap/RougeWorld.h"
#include "amap/Unit.h"
#include "sys/Sys.h"

const std::vector<std::string> MapGenerator::Worlds = {"rogue", "jungle"};

MapGenerator::MapGenerator(const std::string& seed, const std::string& w, int s, bool load_bits, bool load_units)
    : random(seed, 16) {
  if (load_bits) Bit::AllBitsLoader();
  if (load_units) Unit::AllUnitsLoader();
  // Pulls sizes outside the range to its ends: 7 builds as 3, -1 as 0.
  size = std::clamp(s, 0, 3);
  // Every name but "jungle" becomes "rogue", so GetMap needs a single test.
  world = w == "jungle" ? "jungle" : "rogue";
}

std::string MapGenerator::GetMap() {
  Sys::Out("Building world: " + world + std::to_string(size) + "_" + random.Seed(), "MapGenerator");
  if (world == "jungle") return PlainJungle(size, random).MapString;
  return RougeWorld(size, random).map_s;
}
