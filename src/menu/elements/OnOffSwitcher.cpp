/*
 * Draws a labelled switch whose children are all thrown away and rebuilt from `state`. Click flips
 * `state`, rebuilds, and only then calls back, so the callback finds the new look already in
 * place. Hovering the button previews the icon of the opposite state.
 */
#include "menu/elements/OnOffSwitcher.h"

#include "menu/elements/BitmapFast.h"
#include "menu/elements/ButtonBD.h"
#include "menu/elements/FilledRect.h"
#include "sys/fonts/RastTextField.h"
#include "sys/fonts/TextFit.h"

OnOffSwitcher::OnOffSwitcher(const std::string& nm, Callback cb, int w, bool on)
    : state(on), width(w), callback(std::move(cb)) {
  name = nm;
  Build();
}

void OnOffSwitcher::Build() {
  RemoveChildren();
  auto on_icon = std::make_shared<BitmapFast>("gui/icons/on.png");
  auto off_icon = std::make_shared<BitmapFast>("gui/icons/off.png");
  auto mid = std::make_shared<BitmapFast>("gui/icons/mid.png");
  DisplayObjectPtr up = state ? DisplayObjectPtr(on_icon) : DisplayObjectPtr(off_icon);
  DisplayObjectPtr over = state ? DisplayObjectPtr(off_icon) : DisplayObjectPtr(on_icon);
  auto button = std::make_shared<ButtonBD>("switch", [this] { Click(); }, up, 0, 0, over, mid);
  button->x = width - 22;
  AddChild(button);
  auto label = RastTextField::Make(name);
  if (!state) label->alpha = 0.7;
  // Measured before the fit, because Into may shrink the label and the full line height is needed
  // to centre it.
  const double line = label->Height();
  TextFit::Into(*label, width - 24);
  label->y = (line - label->Height()) / 2;  // a smaller label keeps the middle of the line
  AddChild(label);
  // Added last because Height() must already cover the button and label; index 0 puts it behind
  // them.
  AddChildAt(std::make_shared<FilledRect>(width, Height(), 0, 0), 0);
}

void OnOffSwitcher::Click() {
  state = !state;
  Build();
  if (callback) callback(state, name);
}

void OnOffSwitcher::Click(DisplayEvent&) { Click(); }
