// The round's catalogue filter and load pass over any map text: never crash, whatever the text places and
// whatever its load scripts do to the lists being walked (a stand-in engine kills units, drops tiles, adds
// triggers and switches rooms); afterwards no room keeps a logic tile and the filter kept the bit that is
// always kept.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "Game.h"
#include "amap/Bit.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/BlocksAndUnitsFilter.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/MapOnLoadAndLogicReader.h"

namespace {
struct LoadRound : GrubwickTheGame {};

void Catalogues() {
  Bit::Bits.clear();
  Unit::Units.clear();
  struct Def {
    const char* key;
    bool solid, logic;
    const char* tag;
    const char* on_load;
    const char* on_death;
  } defs[] = {{"grf.blds1", false, false, "", "", ""},          {"grf.canvas", true, false, "canvas", "", ""},
              {"wls.steel", true, false, "", "", "this add bit dirt"}, {"wls.dirt", true, false, "", "", ""},
              {"lgc.aaa", false, true, "", "map start", ""},      {"lgc.kill", false, true, "", "map kill", ""},
              {"lgc.drop", false, true, "", "map drop", ""},      {"lgc.hop", false, true, "", "map hop", ""},
              {"lgc.grow", false, true, "", "map spawn", "this add unit zom"}};
  for (const Def& d : defs) {
    auto b = std::make_shared<Bit>();
    b->name = d.key;
    std::string key = d.key;
    b->pack = key.substr(0, key.find('.'));
    b->solid = d.solid;
    b->logic = d.logic;
    b->tag = d.tag;
    b->on_load = d.on_load;
    b->on_death = d.on_death;
    Bit::Bits[d.key] = b;
  }
  for (const char* u : {"gun", "zom", "lootbox", "chekpoint"}) {
    auto unit = std::make_shared<Unit>(u, 0, 0, 0, 1, false);
    if (std::string(u) == "chekpoint") unit->on_load = "map kill";
    Unit::Units[u] = unit;
  }
}

void StandInEngine(const std::shared_ptr<OnS>& o, const std::string&) {
  Map& map = *Game::g->map;
  Room& room = *map.room;
  const std::string& s = o->on_load;
  if (s == "map kill" && !room.units.empty()) {
    room.units.erase(room.units.begin());
  } else if (s == "map drop") {
    map.SwitchMapBit(int(o->x) + 1, int(o->y), 7, 0, 1, nullptr);
    map.SwitchMapBit(int(o->x), int(o->y) + 1, 4, 0, 1, nullptr);
  } else if (s == "map spawn") {
    room.triggers.push_back(std::make_shared<Trigger>("on_load=map kill", MapRect{0, 0, 16, 16}));
    room.units.push_back(std::make_shared<Unit>("zom", 0, 0, 0, 1, false));
  } else if (s == "map hop" && map.rooms.size() > 1) {
    map.SwitchRoom(map.rooms.rbegin()->first);
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool wired = (Game::WireServices(), true);  // the round calls up through its slots, as in the game
  (void)wired;
  Catalogues();
  static LoadRound* round = new LoadRound();
  Game::g.Enter(round);
  GrubwickTheGame::services.run_script = &StandInEngine;
  round->map = std::make_shared<Map>();
  round->map->ReadMap(std::string(reinterpret_cast<const char*>(data), size));
  BlocksAndUnitsFilter();
  if (!Bit::Bits.count("grf.blds1")) std::abort();
  MapOnLoadAndLogicReader();
  for (const auto& [n, room] : round->map->rooms) {
    room->field.Walk(Map::LAYER_LOGIC, [](const TileRef&) { std::abort(); });  // the load pass empties it
  }
  round->map.reset();
  Game::g.Drop();
  return 0;
}
