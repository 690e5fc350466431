/*
 * Stacks the phrases downward first, so that the box behind them can be sized from the height they
 * reached; box, text and button then enter `keep` in that order, back to front.
 */
#include "menu/sw_parts/pops/NoticePop.h"

#include "menu/elements/ButtonX.h"
#include "menu/elements/FilledRect.h"
#include "sys/fonts/RastTextField.h"

void NoticePop::Build() {
  auto lines = std::make_shared<DisplayContainer>();
  double y = PAD;
  for (const std::string& phrase : phrases) {
    auto text = RastTextField::Make(phrase, WIDTH);
    text->name = phrase;
    text->x = PAD;
    text->y = y;
    lines->AddChild(text);
    y += text->TextHeight() + PAD;
  }
  std::weak_ptr<DisplayObject> self = weak_from_this();
  auto close = std::make_shared<ButtonX>(
      "close",
      [self] {
        if (auto hold = self.lock()) static_cast<NoticePop*>(hold.get())->Close();
      },
      60, 14, "close");
  // Centres the button in the box: a width of 60 gives x = 49.
  close->x = PAD + (WIDTH - close->w) / 2;
  close->y = y;
  y += close->h + PAD;
  keep->AddChild(std::make_shared<FilledRect>(WIDTH + 2 * PAD, y, BOX));
  keep->AddChild(lines);
  keep->AddChild(close);
}
