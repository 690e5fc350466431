/*
 * Lays out six icon and label pairs in two columns, naming each child after its action so that
 * MakeBlink can find a label later by name alone.
 */
#include "menu/elements/PadInfo.h"

#include "menu/elements/BitmapFast.h"
#include "sys/BlinkDo.h"
#include "sys/fonts/RastTextField.h"
#include "sys/fonts/TextFit.h"

PadInfo::PadInfo(double width) {
  for (int i = 0; i < 6; ++i) {
    std::string action = ACTIONS[i];
    auto ico = std::make_shared<BitmapFast>("gui/assets/gp_" + action + ".png");
    ico->name = action + "_ico";
    // Even entries go left and odd ones right: with width 200, i = 3 lands at x 100 in the second
    // row.
    ico->x = i % 2 == 0 ? 0 : width / 2;
    ico->y = (i / 2) * (ico->Height() + 2);
    AddChild(ico);
    auto info = RastTextField::Make("bt_" + action);
    info->name = action + "_info";
    info->x = ico->x + ico->Width() + 2;
    info->y = ico->y;
    // At 0.7; a label longer than its half of the legend at half size (squeezed only past that).
    TextFit::Into(*info, (i % 2 == 0 ? width / 2 - 2 : width) - info->x, 0, 0.7);
    AddChild(info);
  }
}

void PadInfo::MakeBlink(const std::string& action) {
  for (const auto& c : Children()) c->alpha = 1;
  // An action that is not in the legend finds no child, so nothing blinks.
  if (auto line = GetChildByName(action + "_info")) BlinkDo(line, 50, 0);
}
