/*
 * Turns a colour into a tint with zero multipliers and the colour as offsets: 0xFF8000 makes glyph
 * pixels red 255, green 128, blue 0.
 */
#include "sys/fonts/RastFontStyle.h"

#include "sys/fonts/RastTextField.h"

RastFontStyle::RastFontStyle(const std::string& f, uint32_t c) : font(f.empty() ? RastTextField::defaultFont : f) {
  // Dropping the top byte lets an opaque white 0xFFFFFFFF count as no tint too.
  color = c & 0xFFFFFF;
  if (color != 0xFFFFFF) {
    color_use = true;
    ctt.red_mult = ctt.green_mult = ctt.blue_mult = 0;
    ctt.red_offset = (color >> 16) & 0xFF;
    ctt.green_offset = (color >> 8) & 0xFF;
    ctt.blue_offset = color & 0xFF;
  }
}
