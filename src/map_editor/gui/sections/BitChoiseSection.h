#pragma once
#include "map_editor/gui/sections/UniSection.h"

// The bits panel ("Map blocks"): the button of the shown pack (the editor record's `bit_group`, "brk"
// when none), which opens the list of packs to the panel's left, and the bit picker of that pack.
// Picking a pack stores it and rebuilds the panel, which closes the list.
class BitChoiseSection : public UniSection {
 public:
  BitChoiseSection();
  void ShowAllGroups();

 protected:
  void Build() override;
};
