#pragma once
#include <map>
#include <string>

#include "platform/gfx/Picture.h"

namespace pugi {
class xml_node;
}

class Unit;

// Cuts one skin picture into limbs and draws every animation frame of a skeleton from them (limbs turned
// about their top-left corner, later limbs over earlier ones). With `light` only "stand_00" is drawn.
// The skin index is the unit's current `skins`; skin 0 also gives the body parts.
class MakeFromSkeleton {
 public:
  std::map<std::string, PicturePtr> pics;
  int bm_width = 0;
  int bm_height = 0;
  MakeFromSkeleton(Unit& u, const Picture& skin, const pugi::xml_node& skeleton, bool light = false);
};
