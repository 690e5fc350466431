#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

// The panel of each editor section, built into the top bar's panel holder whenever its section is chosen.
// A section whose row has no builder shows no panel; a section's panel plugs in by giving its row a
// builder (see "Map editor" in docs/ARCHITECTURE.md).
class SectionPanels {
 public:
  using Builder = std::function<DisplayObjectPtr()>;
  struct Row {
    const char* section;
    Builder build;
  };
  static const std::vector<Row>& Table();
  // The panel of a section, or none.
  static DisplayObjectPtr Build(const std::string& section);
};
