/*
 * Lays out one button per name in a grid and then puts a plate behind it. Sorting comes first
 * because a button's place follows from its index, and the plate comes last because its size
 * follows from the buttons' far edges.
 */
#include "map_editor/gui/sections/StringCase.h"

#include <algorithm>
#include <cmath>

#include "map_editor/DataKeep.h"
#include "menu/elements/FilledCornersRect.h"

namespace {
constexpr uint32_t kCurrent = 0x1A1A1A;
constexpr uint32_t kOther = 0x404040;
constexpr uint32_t kOver = 0x808080;
constexpr uint32_t kPlate = 0x333333;
}  // namespace

// A row takes a button and a gap of 1: height 100 with 14-unit buttons gives 100 / 15, so 6 rows.
// The test keeps a `bh` of -1 or less from the division.
int StringCase::Rows(double hight, int bh) { return bh + 1 > 0 ? int(std::floor(hight / (bh + 1))) : 0; }

StringCase::StringCase(std::vector<std::string>& array, const std::string& now_value, ButtonEdF::Function onclick,
                       double hight, int bw, int bh) {
  DataKeep::SortNoCase(array);
  const int rows = std::max(1, Rows(hight, bh));
  double right = 1, bottom = 1;  // where the buttons start
  for (size_t i = 0; i < array.size(); ++i) {
    const std::string& n = array[i];
    auto b = std::make_shared<ButtonEdF>(n, onclick, n == now_value ? kCurrent : kOther, kOver, kCurrent, "", bw, bh,
                                         true);
    // Fills a column before the next one: with 6 rows and the default size, index 8 lands in
    // column 1, row 2, at 44, 31.
    const int c = int(i) / rows, r = int(i) % rows;
    b->x = (1 + bw) * c + 1;
    b->y = (1 + bh) * r + 1;
    right = std::max(right, b->x + bw);
    bottom = std::max(bottom, b->y + bh);
    AddChild(b);
  }
  // 2 units wider and higher than the buttons, which start 1 unit in.
  AddChildAt(std::make_shared<FilledCornersRect>(kPlate, right + 1, bottom + 1), 0);
}
