/*
 * Builds the text from one glyph picture per character and sets the pivot at half the total width,
 * 6 for three characters.
 */
#include "game_core/Fg_coin.h"

#include "sys/Pixmage.h"
#include "sys/RoundRandom.h"

Fg_coin::Fg_coin(double px, double py, const std::string& text) {
  on_frame = UP_AND_ALFA;
  x = px;
  y = py;
  for (size_t i = 0; i < text.size(); ++i) {
    auto glyph = std::make_shared<Pixmage>(std::string("gsml_") + text[i]);
    glyph->x = GLYPH_STEP * double(i);
    AddChild(glyph);
  }
  pivot_x = GLYPH_STEP * double(text.size()) / 2;
  pivot_y = 2.5;
  scale_x = scale_y = 0.75 + RoundRandom::Num() * 0.4;
}
