#pragma once
#include <string>
#include <vector>

#include "map_editor/gui/sections/UniSection.h"

class SelectTool;

// The lights panel ("Light"): the row of the five light types (the controller's `light_type` marked) and
// the colour table "colorlight" under it. A type changes the type of new lights and of the selected light;
// a colour changes the selected light, or, with no light selected, the colour of new lights.
class LightSection : public UniSection {
 public:
  LightSection();
  // The type buttons, in the order of the light types 0 to 4.
  static const std::vector<std::string>& lights_bn();
  void PickType(const std::string& name);
  void PickColor(uint32_t color);

  std::shared_ptr<SelectTool> row;

 protected:
  void Build() override;
};
