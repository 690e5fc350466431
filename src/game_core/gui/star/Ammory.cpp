#include "game_core/gui/star/Ammory.h"

#include <algorithm>

#include "sys/Pixmage.h"

namespace {
// The decimal digits of n right-aligned in three cells; cells left of them blank.
std::vector<std::string> RightAligned(const std::string& digits, const std::string& prefix, const std::string& blank) {
  std::vector<std::string> cells(Ammory::CELLS, blank);
  const size_t n = std::min(digits.size(), size_t(Ammory::CELLS));
  for (size_t i = 0; i < n; ++i) cells[Ammory::CELLS - n + i] = prefix + digits[digits.size() - n + i];
  return cells;
}
}  // namespace

Ammory::Ammory() {
  for (int i = 0; i < CELLS; ++i) {
    auto s = std::make_shared<Pixmage>("gsml_z");
    s->x = 20 + 4 * i;
    s->y = 5;
    spare.push_back(s);
    AddChild(s);
  }
  for (int i = 0; i < CELLS; ++i) {
    auto c = std::make_shared<Pixmage>("gdig_n");
    c->x = 1 + 6 * i;
    c->y = 1;
    clip.push_back(c);
    AddChild(c);
  }
}

std::vector<std::string> Ammory::ClipCells(int n) {
  // Magazines stay below a thousand; a larger count shows its top, 999, rather than stale cells.
  if (n <= 0) return std::vector<std::string>(CELLS, "gdig_n");
  return RightAligned(std::to_string(std::min(n, 999)), "gdig_", "gdig_n");
}

std::vector<std::string> Ammory::SpareCells(int n) {
  if (n < 0) return std::vector<std::string>(CELLS, "gsml_z");
  if (n <= 999) return RightAligned(std::to_string(n), "gsml_", "gsml_z");
  // Thousands, rounded up, before the thousands sign: 1000 is 1k, 1001 to 2000 are 2k, up to 99k.
  const std::string t = std::to_string(std::min((static_cast<long long>(n) + 999) / 1000, 99LL));
  std::vector<std::string> cells(CELLS, "gsml_z");
  for (size_t i = 0; i < t.size(); ++i) cells[CELLS - 1 - t.size() + i] = std::string("gsml_") + t[i];
  cells[CELLS - 1] = "gsml_k";
  return cells;
}

void Ammory::Frame(int clip_count, int magazine, int spare_count) {
  if (spare_count != last_spare_) {
    last_spare_ = spare_count;
    std::vector<std::string> cells = SpareCells(spare_count);
    for (int i = 0; i < CELLS; ++i) spare[size_t(i)]->SwitchTexture(cells[size_t(i)]);
  }
  // Either number may change alone (another gun with the same sum), so both are compared.
  if (clip_count != last_clip_ || magazine != last_magazine_) {
    last_clip_ = clip_count;
    last_magazine_ = magazine;
    std::vector<std::string> cells = ClipCells(clip_count);
    for (int i = 0; i < CELLS; ++i) clip[size_t(i)]->SwitchTexture(cells[size_t(i)]);
  }
}
