#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

class Pixmage;

// The digit block of the main bar: three cells for the rounds in the magazine and three small cells for
// the spare rounds. Cells change only when their value does.
class Ammory : public Sprite {
 public:
  static constexpr int CELLS = 3;
  std::vector<std::shared_ptr<Pixmage>> clip;   // left to right
  std::vector<std::shared_ptr<Pixmage>> spare;  // left to right

  Ammory();
  // The rounds in the magazine, the magazine's size and the spare rounds (-1 endless).
  void Frame(int clip_count, int magazine, int spare_count);

  // What the cells show for a value, left to right: the picture names.
  static std::vector<std::string> ClipCells(int clip_count);
  static std::vector<std::string> SpareCells(int spare_count);

 private:
  int last_clip_ = -1;
  int last_magazine_ = -1;
  int last_spare_ = -658;  // no call passes it, so the first call always draws
};
