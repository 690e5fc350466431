/*
 * Shows a centred text with an optional row of buttons below it. A click passes the button's name
 * to the function and leaves the window open, so the function has to close it, for instance with
 * CloseTop.
 */
#include "map_editor/gui/assets/TextAndButtonsWindow.h"

#include <cmath>

#include "menu/elements/butts/ButtonText.h"
#include "sys/Lan.h"
#include "sys/fonts/RastTextField.h"

std::shared_ptr<TextAndButtonsWindow> TextAndButtonsWindow::Make(const std::string& text,
                                                                 const std::vector<std::string>& buttons,
                                                                 std::function<void(const std::string&)> onclick) {
  return FullScreenPopUp::Make<TextAndButtonsWindow>(text, buttons, std::move(onclick));
}

TextAndButtonsWindow::TextAndButtonsWindow(const std::string& t, const std::vector<std::string>& b,
                                           std::function<void(const std::string&)> fn)
    : FullScreenPopUp(""), text(t), buttons(b), onclick(std::move(fn)) {}

// Takes down the topmost pop-up of whatever class, which need not be a window of this one.
void TextAndButtonsWindow::CloseTop() {
  if (auto top = FullScreenPopUp::Top()) top->RemoveFromParent();
}

void TextAndButtonsWindow::FillKeep() {
  if (!buttons.empty()) {
    auto row = std::make_shared<Sprite>();
    double x = 0;
    // The buttons hold a copy of the function, so they need no pointer back to the window.
    auto fn = onclick;
    for (const std::string& n : buttons) {
      auto b = std::make_shared<ButtonText>(n, n, [fn](const std::string& name) {
        if (fn) fn(name);
      }, 40, 20);
      b->x = x;
      row->AddChild(b);
      x += 40 + 1;
    }
    // The loop adds a gap after the last button too: two buttons end at x = 82, and the row is 81
    // wide.
    const double row_w = x - 1, row_h = 20;
    row->x = half_w - row_w / 2;
    row->y = h - row_h;
    keeper->AddChild(row);
    // The row is placed by the full height before h shrinks to limit the text. Shake sets h
    // afresh, so rebuilding does not shrink it further.
    h -= int(row_h - 2);
  }
  RastFontStyle style;
  style.flush = RastFontStyle::FLUSH_CENTER;
  style.verticalAlign = RastFontStyle::vAlignCenter;
  // A long phrase of big.xml, else a plain phrase (the notices the switch leaves for the player).
  std::string said = Lan::BigGo(text);
  if (said.empty()) said = Lan::Go(text);
  auto block = RastTextField::MakeVerbatim(said, w, style);
  block->height_value = h;
  // Centred by the measured text size around the middle of the panel, not of the space left above
  // the buttons.
  block->x = half_w - block->TextWidth() / 2.0;
  block->y = half_h - block->TextHeight() / 2.0;
  keeper->AddChild(block);
}
