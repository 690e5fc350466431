#pragma once
#include <map>
#include <string>

#include "platform/gfx/Picture.h"

namespace pugi {
class xml_node;
}

class Unit;

// Cuts one skin picture of a unit into the named parts of a pattern ("main" is the body picture).
// The skin index is the unit's current `skins`.
class MakeFromPattern {
 public:
  std::map<std::string, PicturePtr> pics;
  MakeFromPattern(Unit& u, const Picture& skin, const pugi::xml_node& pattern);
};
