#include "menu/elements/PadInfo.h"

#include "menu/elements/BitmapFast.h"
#include "sys/BlinkDo.h"
#include "sys/fonts/RastTextField.h"

PadInfo::PadInfo(double width) {
  for (int i = 0; i < 6; ++i) {
    std::string action = ACTIONS[i];
    auto ico = std::make_shared<BitmapFast>("gui/assets/gp_" + action + ".png");
    ico->name = action + "_ico";
    ico->x = i % 2 == 0 ? 0 : width / 2;
    ico->y = (i / 2) * (ico->Height() + 2);
    AddChild(ico);
    auto info = RastTextField::Make("bt_" + action);
    info->scale_x = info->scale_y = 0.7;
    info->name = action + "_info";
    info->x = ico->x + ico->Width() + 2;
    info->y = ico->y;
    AddChild(info);
  }
}

void PadInfo::MakeBlink(const std::string& action) {
  for (const auto& c : Children()) c->alpha = 1;
  if (auto line = GetChildByName(action + "_info")) BlinkDo(line, 50, 0);
}
