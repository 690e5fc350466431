/*
 * Routes clicks to two possible targets: the editor's stored defaults and the light found by
 * casting its selected object. A selected light is edited in place and the field is then told to
 * refresh its lights. Build reads the stored type, so a rebuilt panel marks it again, while
 * PickType moves the mark without a rebuild.
 */
#include "map_editor/gui/sections/LightSection.h"

#include <algorithm>

#include "Game.h"
#include "amap/Light.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/TopBar.h"
#include "map_editor/gui/assets/ColorPicker.h"
#include "map_editor/gui/field/FieldSWF.h"
#include "map_editor/gui/topsets/SelectTool.h"

LightSection::LightSection() : UniSection("ed_lights") {}

const std::vector<std::string>& LightSection::lights_bn() {
  static const std::vector<std::string> names = {"lgt_omni", "lgt_spot_lg", "lgt_spot_rg", "lgt_rect_ff",
                                                 "lgt_rect_lg"};
  return names;
}

void LightSection::Build() {
  MapEditor* ed = Game::editor;
  const int type = ed ? ed->light_type : 0;
  const auto& names = lights_bn();
  // The range test keeps an unknown type from indexing past the names.
  const std::string current = type >= 0 && type < int(names.size()) ? names[size_t(type)] : "";
  row = std::make_shared<SelectTool>(names, [this](const std::string& n) { PickType(n); }, current);
  Add(row);
  std::shared_ptr<TopBar> bar = TopBar::Current();
  const double space = bar ? bar->vertical_space : 0;
  // Measured after the row went in, so the table gets the height that is left less 16 units: 200
  // available and 40 used leave 144, and too little space gives 0.
  const double w = PanelWidth(), h = std::max(0.0, space - PanelHeight() - 16);
  Add(std::make_shared<ColorPicker>([this](uint32_t c) { PickColor(c); }, w, h, "colorlight"), 2);
}

void LightSection::PickType(const std::string& n) {
  MapEditor* ed = Game::editor;
  const auto& names = lights_bn();
  auto it = std::find(names.begin(), names.end(), n);
  if (!ed || it == names.end()) return;
  // The position in the list is the stored type, so the order of the names matters: "lgt_spot_rg"
  // gives 2.
  ed->light_type = int(it - names.begin());
  if (row) row->Shake(n);
  if (auto light = std::dynamic_pointer_cast<Light>(ed->ons)) {
    light->type = ed->light_type;
    if (ed->fieldX) ed->fieldX->ShakeLight();
  }
}

void LightSection::PickColor(uint32_t c) {
  MapEditor* ed = Game::editor;
  if (!ed) return;
  if (auto light = std::dynamic_pointer_cast<Light>(ed->ons)) {
    // The mask keeps the lower 24 bits and drops anything above them.
    light->color = c & 0xFFFFFF;
    if (ed->fieldX) ed->fieldX->ShakeLight();
  } else {
    ed->light_color = c & 0xFFFFFF;
  }
}
