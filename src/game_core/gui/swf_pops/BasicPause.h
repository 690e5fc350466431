#pragma once
#include "game_core/gui/swf_pops/IngamePopMenu.h"

// The pause pop-up over the paused round: back, restart, the next generated map, the editor, the menu.
class BasicPause : public IngamePopMenu {
 public:
  BasicPause();

 protected:
  void Build() override;
};
