/*
 * Collects a world and a size from two switchers and turns them into a new map. Both switchers
 * report to OnSwitch, which tells them apart by name and stores the value. Create hands the stored
 * choices to the generator and has the editor's map read the result, without asking first.
 */
#include "map_editor/gui/sections/GeneratorSection.h"

#include "Game.h"
#include "amap/Map.h"
#include "amap/MapGenerator.h"
#include "map_editor/MapEditor.h"
#include "menu/elements/ButtonX.h"
#include "menu/elements/ValSwitcher.h"
#include "sys/Lan.h"
#include "sys/fonts/RastFontStyle.h"
#include "sys/fonts/RastTextField.h"

namespace {
constexpr int kWide = 120;
constexpr uint32_t kInfo = 0x597DA3;
}  // namespace

void GeneratorSection::Build() {
  // Set again here because a rebuild makes new switchers at their starting positions; older
  // choices left in the fields would not match them.
  current_generator = "rogue";
  size = 1;
  Add(RastTextField::Make("map_generator_info", kWide, 0, RastFontStyle("", kInfo)));
  AddHeader("type_world");
  auto fn = [this](const std::string& value, const std::string& name) { OnSwitch(value, name); };
  Add(std::make_shared<ValSwitcher>("world", fn, kWide, 0, std::vector<std::string>{"rogue", "jungle"},
                                    std::vector<std::string>{Lan::Go("season_rogue"), Lan::Go("season_jungle")}));
  AddHeader("size_world");
  std::vector<std::string> sizes, labels;
  // Each value equals its index, so `size` can also serve as the switcher's starting position.
  for (int i = 0; i < 4; ++i) {
    sizes.push_back(std::to_string(i));
    labels.push_back(Lan::Go("size_world_" + std::to_string(i)));
  }
  Add(std::make_shared<ValSwitcher>("size", fn, kWide, size, sizes, labels));
  Add(std::make_shared<ButtonX>("create", [this] { Create(); }, kWide, 16, "create"));
}

void GeneratorSection::OnSwitch(const std::string& value, const std::string& name) {
  if (name == "world") current_generator = value;
  if (name == "size") size = std::atoi(value.c_str());
}

void GeneratorSection::Create() {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->map) return;
  // Keeps this panel alive to the end of the call, even if opening the room drops it from the
  // display.
  auto keep = shared_from_this();
  // The editor has the catalogues loaded: they are not read again.
  MapGenerator generator("", current_generator, size, false, false);
  ed->map->ReadMap(generator.GetMap());
  ed->OpenRoom("main");
}
