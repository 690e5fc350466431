#pragma once
#include <memory>

class DataBOard;

// The in-game GUI root: the HUD board and the touch or mouse controls on the GPU layer.
class DaddyGui {
 public:
  std::shared_ptr<DataBOard> dataBoard;
  DaddyGui();
  virtual ~DaddyGui();
  // Screen sizes recomputed; the board and the controls built anew.
  void InitRound();
  // Controls opaque and touchable (true) or transparent and untouchable (false).
  void SwitchControllers(bool on);
};
