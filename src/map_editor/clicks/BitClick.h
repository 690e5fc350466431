#pragma once
#include "amap/Bit.h"
#include "platform/display/DisplayObject.h"

// A field click of the bits section over a rectangle of map tiles, on the controller's layer z, by the
// tool: "set" selects the tile at the top-left cell (or clears the selection when that cell is empty in
// layer z), "add" fills the rectangle with the chosen bit (the editor record's `bit`), "remove" clears it.
// A solid bit always goes to layer 4 and a logic bit to layer 7. Cells are filled column by column from
// the left, top to bottom within a column; after each cell the edge codes of it and its neighbours are
// worked out again (neighbours whose code changed redraw) and every tile of the cell is drawn afresh.
// "add" without a chosen bit, or with one the catalogue no longer holds, changes nothing.
class BitClick {
 public:
  explicit BitClick(const Rect2& map_tiles);

  // The chosen bit of the editor record, or null.
  static BitPtr Chosen();
  // Fills (bit) or clears (null) the cells of the rectangle on layer z, as a click does.
  static void Fill(const Rect2& map_tiles, int z, const BitPtr& bit);
};
