// ReadMap over any bytes: never crashes, and whatever it builds, GetMap writes a text that reads back
// into the same map (the writer's output is stable under a second read and write), and the edge codes
// that the read works out for a whole room are those that placing its tiles one by one gives.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Bit.h"
#include "amap/Map.h"
#include "amap/Unit.h"

namespace {
void Catalogues() {
  Game::WireServices();  // the units read call up through their slots, as in the game
  struct Def {
    const char* key;
    int edge;
    bool solid, logic;
  } defs[] = {{"wls.steel", 15, true, false}, {"wls.dirt", 15, true, false}, {"grf.blds1", 0, false, false},
              {"wls.pillar", 3, true, false}, {"lgc.aaa", 0, false, true},  {"@mine.crate", 0, false, false}};
  for (const Def& d : defs) {
    auto b = std::make_shared<Bit>();
    b->name = d.key;
    b->edge_type = d.edge;
    b->solid = d.solid;
    b->logic = d.logic;
    b->tag_id = d.solid ? 1 : 0;
    b->width = b->height = 16;
    Bit::Bits[d.key] = b;
  }
  for (const char* u : {"gun", "zom", "lootbox"}) Unit::Units[u] = std::make_shared<Unit>(u, 0, 0, 0, 0, false);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (Catalogues(), true);
  (void)ready;
  std::string text(reinterpret_cast<const char*>(data), size);
  Map m;
  m.ReadMap(text);
  std::string once = m.GetMap();
  Map again;
  if (!again.ReadMap(once)) std::abort();
  if (again.GetMap() != once) std::abort();
  for (const auto& [name, room] : m.rooms) {
    Map one;
    one.room = std::make_shared<Room>(name);
    std::vector<int> read;
    room->field.Walk([&](const TileRef& t) {
      read.push_back(t.Edge());
      one.SwitchMapBit(t.x, t.y, t.z, t.Rotation(), t.Scale(), t.GetBit(), t.Script());
    });
    std::vector<int> placed;
    one.room->field.Walk([&](const TileRef& t) { placed.push_back(t.Edge()); });
    if (placed != read) std::abort();
  }
  // The model's own operations on whatever was read.
  m.SwitchRoom(m.last_room);
  m.ForEachMapBit([&](const MapBitPtr& t) { m.SwitchMapBit(int(t->x) + 1, int(t->y), t->z, 0, 1, t->bit); });
  m.SwitchRoom("");
  return 0;
}
