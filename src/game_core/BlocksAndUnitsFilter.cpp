/*
 * Works out which definitions the map can need, then erases the others from the shared Bit::Bits
 * and Unit::Units tables. It starts from the placed names and follows the "add" lines in their
 * event scripts, so a definition reached only through another one is kept too. Materials are
 * resolved last, for the survivors alone. Anything that looks up a definition by name afterwards
 * finds only what was kept.
 */
#include "game_core/BlocksAndUnitsFilter.h"

#include "Game.h"
#include "amap/Bit.h"
#include "amap/Map.h"
#include "amap/Materials.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "sys/Sys.h"

namespace {
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  size_t from = 0;
  while (true) {
    size_t at = line.find(' ', from);
    out.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return out;
    from = at + 1;
  }
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

// Swaps the material word for its number, or -1 when the name is unknown, and then empties the
// word, so later code must use material_id.
void ResolveMaterial(OnS& o) {
  int* m = Materials::Named(Upper(o.material));
  o.material_id = m ? *m : -1;
  o.material.clear();
}
}  // namespace

// The list keeps the order of arrival and the set answers lookups; both must change together.
bool BlocksAndUnitsFilter::Names::Add(const std::string& name) {
  if (!seen.insert(name).second) return false;
  list.push_back(name);
  return true;
}

void BlocksAndUnitsFilter::Names::Clear() {
  list.clear();
  seen.clear();
}

BlocksAndUnitsFilter::BlocksAndUnitsFilter() : BlocksAndUnitsFilter(Game::g ? Game::g->map.get() : nullptr) {}

BlocksAndUnitsFilter::BlocksAndUnitsFilter(const Map* map) {
  Sys::Out("Filtering bits and units", "BlocksAndUnitsFilter");
  // AddBonus creates these units by name during the round, so they stay even when the map places
  // none.
  for (const char* n : {"gun", "health", "coins", "qv"}) units_.Add(n);
  bits_.Add("grf.blds1");
  if (map) {
    for (const auto& [room_name, room] : map->rooms) {
      if (!room) continue;
      for (const UnitPtr& u : room->units)
        if (u) UnitRule(u->name, u.get());
      // The bits' names only: the walk makes no tile objects.
      room->field.Walk([this](const TileRef& t) {
        if (const BitPtr& b = t.GetBit()) bits_.Add(b->name);
      });
    }
  }
  // The walk only gathered names. They are moved to a copy and the set is emptied, because BitRule
  // treats a name already in it as done and would search nothing.
  std::vector<std::string> placed = bits_.list;
  bits_.Clear();
  for (const std::string& n : placed) BitRule(n);

  // erase returns the next element, which keeps the loop valid while entries go.
  for (auto it = Bit::Bits.begin(); it != Bit::Bits.end();)
    it = bits_.seen.count(it->first) ? std::next(it) : Bit::Bits.erase(it);
  for (auto it = Unit::Units.begin(); it != Unit::Units.end();)
    it = units_.seen.count(it->first) ? std::next(it) : Unit::Units.erase(it);
  for (auto& [n, u] : Unit::Units)
    if (u) ResolveMaterial(*u);
  for (auto& [n, b] : Bit::Bits)
    if (b) ResolveMaterial(*b);
}

// The name is added before its scripts are searched, so two units that add each other do not
// recurse for ever.
void BlocksAndUnitsFilter::UnitRule(const std::string& name, const OnS* object) {
  if (!units_.Add(name)) return;
  if (object) Search(*object, false, "");
}

// A name without a definition is not recorded at all; a known one is added before the search,
// which ends cycles here too.
void BlocksAndUnitsFilter::BitRule(const std::string& name) {
  BitPtr b = Bit::Find(name);
  if (!b) return;
  if (!bits_.Add(name)) return;
  Search(*b, true, b->pack);
}

// Follows "add unit" lines for both kinds, and "add bit" lines only for bits, since the bit name
// in a script is relative to the pack of the bit that holds it: "this add bit blds2" in pack "grf"
// leads to "grf.blds2".
void BlocksAndUnitsFilter::Search(const OnS& object, bool is_bit, const std::string& pack) {
  for (int i = 0; i < OnS::ON_ACT_LEN; ++i) {
    const std::string& line = object.Event(i);
    if (line.empty()) continue;
    std::vector<std::string> w = Words(line);
    if (w.size() < 4 || w[1] != "add") continue;  // target, "add" and at least two arguments
    if (w[2] == "bit" && is_bit) {
      BitRule(pack + "." + w[3]);
    } else if (w[2] == "unit") {
      UnitPtr def = Unit::Find(w[3]);
      if (def) UnitRule(w[3], def.get());
    }
  }
}
