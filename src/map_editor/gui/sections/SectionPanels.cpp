#include "map_editor/gui/sections/SectionPanels.h"

#include "sys/cnst/Top.h"

const std::vector<SectionPanels::Row>& SectionPanels::Table() {
  // bits: BitChoiseSection (the layer strip stands beside it); units: UnitChoiseSection; lights:
  // LightSection; settings: RommSettingsSection; rooms: SetRoomSection; open: SeasonAndEpisodeChoise;
  // craftbot: GeneratorSection; noicon: EditorialSection. "triggers" and the other names have no panel.
  static const std::vector<Row> table = {
      {Top::BITS, nullptr},     {Top::UNITS, nullptr}, {Top::LIGHTS, nullptr},       {Top::SETTINGS, nullptr},
      {Top::ROOMS, nullptr},    {Top::OPEN, nullptr},  {Top::MAPGENERATOR, nullptr}, {Top::EDITORIAL, nullptr},
  };
  return table;
}

DisplayObjectPtr SectionPanels::Build(const std::string& section) {
  for (const Row& r : Table())
    if (section == r.section) return r.build ? r.build() : nullptr;
  return nullptr;
}
