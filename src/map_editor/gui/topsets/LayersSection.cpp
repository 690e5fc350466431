#include "map_editor/gui/topsets/LayersSection.h"

#include "Game.h"
#include "amap/Map.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/topsets/SelectTool.h"

const std::vector<std::string>& LayersSection::Names() {
  static const std::vector<std::string> names = {"lr1", "lr2", "lr3", "lrT"};
  return names;
}

int LayersSection::LayerOf(const std::string& n) {
  if (n == "lr1") return Map::LAYER_MB_DECO_0;
  if (n == "lr2") return Map::LAYER_MB_DECO_1;
  if (n == "lr3") return Map::LAYER_MB_SOLID;
  if (n == "lrT") return Map::LAYER_LOGIC;
  return -1;
}

LayersSection::LayersSection(double px) {
  x = px;
  y = 0;
  Shake();
}

void LayersSection::Shake() {
  const int z = Game::editor ? Game::editor->z : Map::LAYER_MB_SOLID;
  // The buttons are the strip's children and drop their function once off the stage, so `this` outlives
  // every call that reaches it.
  SelectTool::BuildStrip(
      *this, Names(), [&](const std::string& n) { return LayerOf(n) == z; },
      [this](const std::string& n) {
        if (!Game::editor) return;
        Game::editor->z = LayerOf(n);
        Shake();
      },
      1, true);
}
