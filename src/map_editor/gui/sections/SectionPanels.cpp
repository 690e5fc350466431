#include "map_editor/gui/sections/SectionPanels.h"

#include "map_editor/gui/sections/BitChoiseSection.h"
#include "map_editor/gui/sections/EditorialSection.h"
#include "map_editor/gui/sections/GeneratorSection.h"
#include "map_editor/gui/sections/LightSection.h"
#include "map_editor/gui/sections/RommSettingsSection.h"
#include "map_editor/gui/sections/SeasonAndEpisodeChoise.h"
#include "map_editor/gui/sections/SetRoomSection.h"
#include "map_editor/gui/sections/UnitChoiseSection.h"
#include "sys/cnst/Top.h"

const std::vector<SectionPanels::Row>& SectionPanels::Table() {
  // One row a line, so that each panel's builder joins on a line of its own. A panel derives from
  // UniSection and is made with UniSection::Make<Panel>(). "triggers" and the other names have no panel.
  static const std::vector<Row> table = {
      {Top::BITS, [] { return UniSection::Make<BitChoiseSection>(); }},  // the layer strip stands beside it
      {Top::UNITS, [] { return UniSection::Make<UnitChoiseSection>(); }},
      {Top::LIGHTS, [] { return UniSection::Make<LightSection>(); }},
      {Top::SETTINGS, [] { return UniSection::Make<RommSettingsSection>(); }},
      {Top::ROOMS, [] { return UniSection::Make<SetRoomSection>(); }},
      {Top::OPEN, [] { return UniSection::Make<SeasonAndEpisodeChoise>(); }},
      {Top::MAPGENERATOR, [] { return UniSection::Make<GeneratorSection>(); }},
      {Top::EDITORIAL, [] { return UniSection::Make<EditorialSection>(); }},
  };
  return table;
}

DisplayObjectPtr SectionPanels::Build(const std::string& section) {
  for (const Row& r : Table())
    if (section == r.section) return r.build ? r.build() : nullptr;
  return nullptr;
}
