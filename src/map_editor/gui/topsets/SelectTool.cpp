/*
 * Lays out rows of square buttons, both for its own instances and, through the static BuildStrip,
 * for other sprites. Nothing is updated in place: a new current name means another call, which
 * empties the row and fills it again.
 */
#include "map_editor/gui/topsets/SelectTool.h"

#include "menu/elements/FilledCornersRect.h"

void SelectTool::BuildStrip(Sprite& row, const std::vector<std::string>& names,
                            const std::function<bool(const std::string&)>& is_current, const ButtonEdF::Function& fn,
                            double first_x, bool plate) {
  row.RemoveChildren();
  double x = first_x;
  for (const std::string& n : names) {
    const bool current = is_current(n);
    auto b = std::make_shared<ButtonEdF>(n, fn, current ? ButtonEdF::PRESSED : ButtonEdF::UP, ButtonEdF::OVER,
                                         ButtonEdF::PRESSED, "", 16, 16, !current);
    b->x = x;
    b->y = 1;
    row.AddChild(b);
    x += 17;
  }
  if (plate && !names.empty()) {
    // x has already passed the gap after the last button, hence the -1: three buttons from x 1
    // leave x at 52, so w is 50 and the plate is 52 wide from x 0.
    const double w = x - 1 - first_x;  // the buttons' span
    // Index 0 puts the plate behind the buttons added above.
    row.AddChildAt(std::make_shared<FilledCornersRect>(0x333333, w + 2, 16 + 2), 0);
    row.GetChildAt(0)->x = first_x - 1;
  }
}

SelectTool::SelectTool(const std::vector<std::string>& array, ButtonEdF::Function fn, const std::string& def)
    : arr(array), onclick(std::move(fn)) {
  Shake(def);
}

void SelectTool::Shake(const std::string& def) {
  // An empty def marks no button, so the whole row stays enabled.
  BuildStrip(*this, arr, [&](const std::string& n) { return !def.empty() && n == def; }, onclick, 0, false);
}
