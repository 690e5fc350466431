#pragma once
#include "map_editor/gui/sections/UniSection.h"

// The units panel ("Characters"): the button of the shown pack (the editor record's `unit_section`,
// "basic" when none), which opens the list of packs to the panel's left, and the unit picker of that
// pack. Picking a pack stores it and rebuilds the panel.
class UnitChoiseSection : public UniSection {
 public:
  UnitChoiseSection();
  void ShowAllGroups();

 protected:
  void Build() override;
};
