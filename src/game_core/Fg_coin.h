#pragma once
#include <string>

#include "game_core/Fg.h"

// A floating text of small glyphs (the coins won, a developer's point read-out), centred on a field
// point; it rises and fades away.
class Fg_coin : public Fg {
 public:
  static constexpr double GLYPH_STEP = 4;

  Fg_coin(double x, double y, const std::string& text);
};
