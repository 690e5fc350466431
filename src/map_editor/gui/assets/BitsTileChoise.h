#pragma once
#include "platform/display/DisplayObject.h"

// The bit picker of the bits panel: a cell (OnsiButton, 20 x 20) per bit of the editor record's pack
// (`bit_group`), in the pack's order, `columns` to a row, 21 units apart. A pack the catalogue does not
// hold falls back to "grn", which is then stored. Clicking a cell chooses that bit and the "add" tool, so
// the next field click places it.
class BitsTileChoise : public Sprite {
 public:
  explicit BitsTileChoise(int from = 0, int columns = 4);
  void Shake();
  int columns = 4;

  // What clicking the cell of a bit does: the tool "add", the section "bits", the bit and its pack.
  static void Choose(const std::string& bit_name);
};
