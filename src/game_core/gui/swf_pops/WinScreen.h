#pragma once
#include <memory>

#include "game_core/gui/swf_pops/IngamePopMenu.h"

class RastTextField;

// The victory pop-up; it cannot be closed. Every frame it fades the field out, ending the round
// (condition 3) once the field is gone, and counts the round's coins up on its score line.
class WinScreen : public IngamePopMenu {
 public:
  static constexpr int COUNT_FRAMES = 60;  // the count reaches the round's coins within this many frames
  static constexpr double FADE_STEP = 0.01;

  int coins = 0;  // the round's coins when it was made (before they join the total)
  int total = 0;  // the player's coin total then
  int shown = 0;  // the count on the score line so far
  int step = 0;   // ceil(coins / 60)
  std::shared_ptr<RastTextField> score;  // shown when the round's type pays coins

  WinScreen();
  // One frame of the fade and the count (the pop-up's frame event runs it while it is on the stage).
  void Fade();
  double FieldAlpha() const;

 protected:
  void Build() override;
  void OnClean() override;

 private:
  double own_alpha_ = 1;  // stands in for the field's opacity in a round without a view
  bool done_ = false;     // condition 3 was set
  int frame_id_ = 0;
};
