#pragma once
#include "game_core/gui/swf_pops/IngamePopMenu.h"

// The defeat pop-up over the slowed round; it cannot be closed, only its buttons lead on.
class DeathScreen : public IngamePopMenu {
 public:
  DeathScreen();

 protected:
  void Build() override;
};
