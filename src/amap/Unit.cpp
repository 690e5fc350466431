#include "amap/Unit.h"

std::map<std::string, UnitPtr> Unit::Units;

UnitPtr Unit::Find(const std::string& n) {
  auto it = Units.find(n);
  return it == Units.end() ? nullptr : it->second;
}

Unit::Unit(const std::string& n, double ux, double uy, double r, double s, bool load_from_preset,
           const std::string& own_script) {
  solid = true;
  on_type = UNIT;
  f_type = "dynamic";
  name = n;
  if (load_from_preset) {
    if (UnitPtr def = Find(n)) {
      CopySettings(*def);
      pack = def->pack;
    }
  }
  on_type = UNIT;
  x = ux;
  y = uy;
  rotation = r;
  scale = s;
  hp_basic = hp;
  id = IDs++;
  if (!own_script.empty() && own_script != "null") script = own_script;
  ChekOns();
  if (name == "lootbox" || name == "magicchest") data.Set(23, 23);
}
