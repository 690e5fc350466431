#pragma once
#include <map>
#include <memory>
#include <string>

#include "amap/OnS.h"

class Unit;
using UnitPtr = std::shared_ptr<Unit>;

// A unit: a catalogue definition or a placed instance. Holds what the map model needs of it; the unit
// catalogue fills in the rest.
class Unit : public OnS {
 public:
  static inline int IDs = 0;
  static std::map<std::string, UnitPtr> Units;

  std::string pack = "basic";
  int id = 0;

  // A placed unit copies its definition's settings when load_from_preset and the catalogue holds the name.
  Unit(const std::string& name, double x, double y, double rotation, double scale, bool load_from_preset = true,
       const std::string& script = "");
  static UnitPtr Find(const std::string& name);
};
