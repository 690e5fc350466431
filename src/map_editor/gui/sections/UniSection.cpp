/*
 * Stacks a panel's items downwards and frames them, as the base of the sections. Shake is the
 * entry point: it clears the children, adds the headline, lets the subclass's Build add its items,
 * and has Finish put the plate behind them and move the panel to the screen's right edge. Build
 * can run many times on one object, so it must add everything anew.
 */
#include "map_editor/gui/sections/UniSection.h"

#include "Game.h"
#include "menu/elements/FilledCornersRect.h"
#include "sys/ScreenGame.h"
#include "sys/fonts/RastFontStyle.h"
#include "sys/fonts/RastTextField.h"

namespace {
constexpr uint32_t kHeadline = 0xFFD400;
constexpr uint32_t kPlate = 0x333333;
}  // namespace

UniSection::UniSection(std::string line) : headline(std::move(line)) {}

void UniSection::Shake() {
  RemoveChildren();
  last_.reset();
  if (!headline.empty()) AddHeader(headline, kHeadline);
  Build();
  Finish();
}

DisplayObjectPtr UniSection::AddHeader(const std::string& line, uint32_t clr) {
  return Add(RastTextField::Make(line, 0, 0, RastFontStyle("", clr)), 1, 2);
}

DisplayObjectPtr UniSection::Add(DisplayObjectPtr item, double y_add, double px) {
  if (!item) return item;
  double py = 1;
  // An item that was taken out or moved to another parent no longer counts, and stacking starts
  // again at 1.
  if (last_ && last_->Parent() == this) {
    const Rect2 b = last_->GetBounds(this);
    py = b.y + b.height + y_add;
  }
  item->x = px;
  item->y = py;
  AddChild(item);
  last_ = item;
  return item;
}

double UniSection::PanelWidth() const { return NumChildren() ? LocalBounds().width : 0; }

double UniSection::PanelHeight() const { return NumChildren() ? LocalBounds().height : 0; }

void UniSection::Finish() {
  const Rect2 b = LocalBounds();
  const double right = NumChildren() ? b.x + b.width : 1, bottom = NumChildren() ? b.y + b.height : 1;
  // The items start 1 unit in, so the plate from 0 reaches 1 unit past them on every side.
  auto plate = std::make_shared<FilledCornersRect>(kPlate, right + 1, bottom + 1);
  AddChildAt(plate, 0);
  const int ew = Game::screen ? Game::screen->editor_width : 0;
  // Leaves a gap of 1 at the right: a screen of 400 and a plate of 90 give 309.
  x = ew - plate->Width() - 1;
  y = 0;
}

void UniSection::AttachLeft(const DisplayObjectPtr& list, double py) {
  if (!list) return;
  list->x = -list->Width() - 1;
  list->y = py;
  // Added directly and not through Add, so that later items are not stacked under the list; the
  // next Shake removes it with the rest.
  AddChild(list);
}
