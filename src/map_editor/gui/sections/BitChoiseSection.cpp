/*
 * Builds a pack button over a bit picker and hangs the list of packs beside them on request. The
 * chosen pack lives in the editor record and not in the panel, so a pick must write it before
 * Shake runs Build again.
 */
#include "map_editor/gui/sections/BitChoiseSection.h"

#include "Game.h"
#include "map_editor/DataKeep.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/assets/BitsTileChoise.h"
#include "map_editor/gui/sections/PackPanel.h"
#include "playerdata/EditorSettings.h"

BitChoiseSection::BitChoiseSection() : UniSection("ed_bits") {}

void BitChoiseSection::Build() {
  EditorSettings& rec = MapEditor::Record();
  // Written into the record itself, so that ShowAllGroups marks the same pack as current.
  if (rec.bit_group.empty()) rec.bit_group = "brk";
  Add(std::make_shared<ButtonEdF>(rec.bit_group, [this] { ShowAllGroups(); }, ButtonEdF::DEFAULT, ButtonEdF::DEFAULT,
                                  ButtonEdF::DEFAULT, "", 83, 16));
  Add(std::make_shared<BitsTileChoise>(0));
}

void BitChoiseSection::ShowAllGroups() {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->data) return;
  PackPanel::ShowList(*this, ed->data->bit_pack_array, MapEditor::Record().bit_group, [this](const std::string& pack) {
    MapEditor::Record().bit_group = pack;
    Shake();
  });
}
