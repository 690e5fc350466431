#pragma once
#include <functional>
#include <string>
#include <vector>

#include "menu/elements/butts/ButtonEdF.h"
#include "platform/display/DisplayObject.h"

// A row of 16 x 16 editor buttons named and faced by their names, one of them current (dark and
// disabled), each calling its function with its name. The general row of the vision strip, the light
// type row, the weather and gravity rows and the script panel's commands; the tool and layer strips
// build the same way, from x 1 and on a plate.
class SelectTool : public Sprite {
 public:
  SelectTool(const std::vector<std::string>& array, ButtonEdF::Function onClick, const std::string& def);
  void Shake(const std::string& def);

  std::vector<std::string> arr;
  ButtonEdF::Function onclick;

  // Fills `row` anew: the buttons at y 1 from first_x, 17 apart, the current one (is_current) dark and
  // disabled; with `plate`, a plate of 0x333333 with cut corners 2 wider and higher than the buttons
  // behind them.
  static void BuildStrip(Sprite& row, const std::vector<std::string>& names,
                         const std::function<bool(const std::string&)>& is_current, const ButtonEdF::Function& fn,
                         double first_x, bool plate);
};
