/*
 * Fills the unit picker from the pack named in the editor record. Shake throws the old cells away
 * and makes one button per named unit, and a click runs Choose, which writes into the same record
 * that Shake reads.
 */
#include "map_editor/gui/assets/UnitTileChoise.h"

#include "Game.h"
#include "map_editor/DataKeep.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/field/field_childs/SwfUnitBodyGetter.h"
#include "map_editor/gui/field/field_childs/EditorVisual.h"
#include "menu/elements/butts/OnsiButton.h"
#include "playerdata/EditorSettings.h"
#include "sys/cnst/Cursor.h"

namespace {
constexpr int kColumns = 4;

void Choose(const std::string& n) {
  EditorSettings& rec = MapEditor::Record();
  rec.unit = n;
  rec.cursor = Cursor::ADD;
}
}  // namespace

UnitTileChoise::UnitTileChoise(int) { Shake(); }

void UnitTileChoise::Shake() {
  RemoveChildren();
  MapEditor* ed = Game::editor;
  if (!ed || !ed->data) return;
  EditorSettings& rec = MapEditor::Record();
  auto& groups = ed->data->unit_groups;
  if (!groups.count(rec.unit_section)) rec.unit_section = "basic";
  auto it = groups.find(rec.unit_section);
  // "basic" itself may be missing from the catalogue, and the picker then stays empty.
  if (it == groups.end()) return;
  int k = 0;
  for (const UnitPtr& u : it->second) {
    if (!u || u->name.empty()) continue;
    auto cell = std::make_shared<OnsiButton>(SwfUnitBodyGetter::GetU(*u), &Choose);
    cell->name = u->name;
    // k counts the cells made, not the units passed, so a skipped unit leaves no gap: k = 5 gives
    // column 1, row 1, at (21, 21).
    cell->x = (k % kColumns) * 21;
    cell->y = (k / kColumns) * 21;
    AddChild(cell);
    ++k;
  }
}
