#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/gfx/Picture.h"

namespace pugi {
class xml_document;
}

class Unit;
using XmlTable = std::map<std::string, std::shared_ptr<pugi::xml_document>>;

// Gives every unit definition its pictures in Unit::Bitmaps: skins whole, cut by a pattern, or redrawn
// frame by frame from a skeleton; also the definitions' skins, sizes, pivots and body parts.
class UnitsBitmaps {
 public:
  UnitsBitmaps();
  // The skeleton and pattern files of "units/", keyed by file name without extension.
  static XmlTable ReadXmlFolder(const std::string& folder);
  // Loads the skins of one definition from "units/skins/".
  static void LoadUnit(Unit& u, const XmlTable& patterns, const XmlTable& skeletons);
  // Pushes one skin picture: counts it, cuts it and stores the pieces.
  static void PushSkin(Unit& u, const Picture& pic, const XmlTable& patterns, const XmlTable& skeletons);
};
