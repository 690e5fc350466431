/*
 * Keeps a level and shows it as marks on ten cells, with a button at each side to step it. Both
 * buttons go through Change, which clamps the level, redraws the cells and then reports.
 */
#include "menu/elements/LevelBar.h"

#include <algorithm>

#include "menu/elements/BitmapFast.h"
#include "menu/elements/ButtonX.h"
#include "menu/elements/FilledRect.h"

LevelBar::LevelBar(const std::string& nm, Callback cb, int start, const std::string& minus_icon,
                   const std::string& plus_icon)
    : level(start), callback(std::move(cb)) {
  name = nm;
  // The functions hold a bare this, so the bar must outlive its two buttons.
  auto minus = std::make_shared<ButtonX>("-1", [this] { Change(-1); }, 18, 18,
                                         std::make_shared<BitmapFast>("gui/icons/" + minus_icon + ".png"));
  auto plus = std::make_shared<ButtonX>("1", [this] { Change(1); }, 18, 18,
                                        std::make_shared<BitmapFast>("gui/icons/" + plus_icon + ".png"));
  plus->x = 59;
  cells_ = std::make_shared<DisplayContainer>();
  cells_->x = 19;
  cells_->y = 1;
  AddChild(minus);
  AddChild(plus);
  AddChild(cells_);
  DrawCells();  // the starting level as given, not clamped
}

void LevelBar::DrawCells() {
  cells_->RemoveChildren();
  for (int i = 0; i < 10; ++i) {
    auto cell = std::make_shared<FilledRect>(3, 16, 0);
    cell->x = 4 * i;
    cells_->AddChild(cell);
  }
  // The bound of 10 matters for a starting level above it, and a negative one draws no mark. Level
  // 3 puts marks at x 1, 5 and 9.
  for (int i = 0; i < 10 && i < level; ++i) {
    auto mark = std::make_shared<FilledRect>(1, 14, 0xFFD400);
    mark->x = 4 * i + 1;
    mark->y = 1;
    cells_->AddChild(mark);
  }
}

void LevelBar::Change(int by) {
  level = std::clamp(level + by, 0, 10);
  DrawCells();
  if (callback) callback(level, name);
}
