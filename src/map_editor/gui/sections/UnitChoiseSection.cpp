/*
 * Fills the units panel from the editor record: a button named after the stored pack above a tile
 * picker, with a pack list that the button opens. The record is the only state passed on: the
 * list's callback writes it and Shake then runs Build again from it.
 */
#include "map_editor/gui/sections/UnitChoiseSection.h"

#include "Game.h"
#include "map_editor/DataKeep.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/assets/UnitTileChoise.h"
#include "map_editor/gui/sections/PackPanel.h"
#include "menu/elements/butts/ButtonText.h"
#include "playerdata/EditorSettings.h"

UnitChoiseSection::UnitChoiseSection() : UniSection("ed_units") {}

void UnitChoiseSection::Build() {
  EditorSettings& rec = MapEditor::Record();
  // The default is written back into the record, so that ShowAllGroups, which reads the same
  // field, sees "basic" too.
  if (rec.unit_section.empty()) rec.unit_section = "basic";
  Add(std::make_shared<ButtonText>(rec.unit_section, "", [this] { ShowAllGroups(); }, 83, 16));
  Add(std::make_shared<UnitTileChoise>(0));
}

void UnitChoiseSection::ShowAllGroups() {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->data) return;
  PackPanel::ShowList(*this, ed->data->unit_pack_array, MapEditor::Record().unit_section,
                      [this](const std::string& pack) {
                        // Stored before Shake, because Build takes the button's pack from the
                        // record.
                        MapEditor::Record().unit_section = pack;
                        Shake();
                      });
}
