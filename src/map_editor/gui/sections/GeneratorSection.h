#pragma once
#include <string>

#include "map_editor/gui/sections/UniSection.h"

// The generator panel (section "craftbot"): a world and a size, and "Create", which replaces the edited
// map by a freshly generated one (a new seed each time) and opens its room "main". Nothing is written
// until the next save. The choices start at "rogue" and 1 with each build of the panel.
class GeneratorSection : public UniSection {
 public:
  GeneratorSection() : UniSection("map_generator") {}

  std::string current_generator = "rogue";
  int size = 1;

  void OnSwitch(const std::string& value, const std::string& name);
  void Create();

 protected:
  void Build() override;
};
