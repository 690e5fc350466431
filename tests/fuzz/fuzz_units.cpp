// The unit catalogue, the unit picture cutters, the light preset reader and the dungeon builder over any
// bytes. The input is split at NUL bytes into a prototype file, a unit file, a skeleton-or-pattern file
// and raw layout pixels; the whole input is also read as a light preset.
#include <cstdint>
#include <cstring>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Light.h"
#include "amap/Map.h"
#include "amap/RougeWorld.h"
#include "amap/Unit.h"
#include "sys/Random.h"
#include "sys/floppy/MakeFromPattern.h"
#include "sys/floppy/MakeFromSkeleton.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool wired = (Game::WireServices(), true);  // the catalogue calls up through its slots, as in the game
  (void)wired;
  std::string all(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> part;
  size_t from = 0;
  while (part.size() < 3) {
    size_t at = all.find('\0', from);
    part.push_back(all.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  while (part.size() < 3) part.push_back("");
  std::string pixels = from < all.size() && part.size() == 3 ? all.substr(from) : "";

  FileTable protos, units;
  protos["protos"].text = part[0];
  units["units"].text = part[1];
  Unit::InitUnits(protos, units);
  for (auto& [name, u] : Unit::Units) {
    Unit placed(name, 1, 2, 0, 1);
    Unit::ReadBarrels(placed);
    Unit::SetSkin(placed);
  }

  pugi::xml_document doc;
  if (doc.load_buffer(part[2].data(), part[2].size())) {
    Unit u("fz", 0, 0, 0, 1, false);
    u.type = "man";
    u.skins = 0;
    Picture skin(16, 16, 0xFF336699);
    MakeFromPattern cut(u, skin, doc.document_element());
    MakeFromSkeleton frames(u, skin, doc.document_element());
  }

  Light::ReadPreset(all);

  auto layout = std::make_shared<Picture>(128, 64, 0xFFFFFFFF);
  std::memcpy(layout->pixels.data(), pixels.data(), std::min(pixels.size(), layout->pixels.size() * 4));
  Random rnd(part[0].substr(0, 16));
  RougeWorld world(3, rnd, layout);
  Unit::Units.clear();
  return 0;
}
