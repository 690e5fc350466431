#pragma once
#include <string>

// A body part of a unit: the picture key (unit name, "_prt_", limb) of one piece of its death debris.
struct UnitPart {
  std::string name;
  int w = 0;
  int h = 0;
};
