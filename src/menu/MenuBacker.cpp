/*
 * Keeps a colour sheet and a band container alive between calls, and compares each Shake's values
 * with the last ones to decide which to redraw. Sizes come from the screen at the moment of
 * drawing.
 */
#include "menu/MenuBacker.h"

#include "Game.h"
#include "menu/elements/FilledRect.h"
#include "sys/Display.h"
#include "sys/FilledRectangle.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"

MenuBacker::MenuBacker() {
  band_ = std::make_shared<DisplayContainer>();
  AddChild(band_);
}

void MenuBacker::Shake(uint32_t colour, int band_kind) {
  const int sw = Sys::screen ? Sys::screen->width : 0;
  const int sh = Sys::screen ? Sys::screen->hight : 0;
  if (colour != colour_) {
    colour_ = colour;
    if (auto old = GetChildByName("backer")) RemoveChild(old.get());
    auto sheet = std::make_shared<FilledRectangle>(sw + 2, sh + 2, colour);
    sheet->name = "backer";
    // With the 2 extra pixels of size, the sheet reaches one pixel past the screen on every side.
    sheet->x = sheet->y = -1;
    // Index 0 keeps the sheet under band_, a child since the constructor.
    AddChildAt(sheet, 0);
  }
  if (band_kind != band_kind_) {
    band_kind_ = band_kind;
    band_->RemoveChildren();
    if (band_kind == BASIC_STROKER) {
      const double ms = Game::screen ? Game::screen->menu_scale : 1;
      // Leaves 19 menu units free on each side: at width 800 and scale 2, w is 724 and x is 38.
      const double w = sw - 38 * ms;
      auto band = std::make_shared<FilledRect>(w, sh, BAND_COLOUR, BAND_OPACITY);
      band->x = (sw - w) / 2;
      band_->AddChild(band);
    }
  }
}
