/*
 * Fills a grid with the bits of the current pack and turns a click into a change of the editor
 * record. Shake reads the pack from the record, and Choose writes the bit and its pack back there.
 */
#include "map_editor/gui/assets/BitsTileChoise.h"

#include "Game.h"
#include "map_editor/DataKeep.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/TopBar.h"
#include "map_editor/gui/field/field_childs/VMapBit.h"
#include "menu/elements/butts/OnsiButton.h"
#include "playerdata/EditorSettings.h"
#include "sys/cnst/Cursor.h"
#include "sys/cnst/Top.h"

// The first argument is ignored. A column count below 1 becomes 4, which also keeps the divisions
// in Shake valid.
BitsTileChoise::BitsTileChoise(int, int cols) : columns(cols > 0 ? cols : 4) { Shake(); }

void BitsTileChoise::Choose(const std::string& n) {
  auto it = Bit::Bits.find(n);
  if (it == Bit::Bits.end()) return;
  EditorSettings& rec = MapEditor::Record();
  if (std::shared_ptr<TopBar> bar = TopBar::Current())
    bar->SetTool(Cursor::ADD);
  else
    rec.cursor = Cursor::ADD;
  // Written after SetTool, so these values stand whatever the bar does to the record.
  rec.section = Top::BITS;
  rec.bit = n;
  rec.bit_group = it->second->pack;
}

void BitsTileChoise::Shake() {
  RemoveChildren();
  MapEditor* ed = Game::editor;
  if (!ed || !ed->data) return;
  EditorSettings& rec = MapEditor::Record();
  auto& groups = ed->data->bit_groups;
  if (!groups.count(rec.bit_group)) rec.bit_group = "grn";
  auto it = groups.find(rec.bit_group);
  if (it == groups.end()) return;
  int k = 0;
  for (const BitPtr& bit : it->second) {
    if (!bit) continue;
    auto cell = std::make_shared<OnsiButton>(std::make_shared<VMapBit>(nullptr, bit), &BitsTileChoise::Choose);
    cell->name = bit->name;
    cell->x = (k % columns) * 21;
    cell->y = (k / columns) * 21;
    AddChild(cell);
    // Counts only real bits, so a null entry leaves no hole: with 4 columns, k = 5 lands at 21,
    // 21.
    ++k;
  }
}
