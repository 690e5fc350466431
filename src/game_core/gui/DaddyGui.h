#pragma once
#include <memory>

class DataBOard;
class TouchInputs;

// The in-game GUI root (`gui` of the round): at every room it puts a fresh HUD board and fresh controls
// on the GPU layer, and shows or hides the controls for the round logic.
class DaddyGui {
 public:
  std::shared_ptr<DataBOard> dataBoard;  // null before the first room
  DaddyGui();
  virtual ~DaddyGui();
  // Screen sizes recomputed; the old board and controls go, new ones come (controls above the board).
  void InitRound();
  // Controls opaque and touchable (true) or transparent and untouchable (false).
  void SwitchControllers(bool turn_on);
  const std::shared_ptr<TouchInputs>& Controls() const { return controls_; }

 private:
  std::shared_ptr<TouchInputs> controls_;
  bool controls_on_ = true;
};
