/*
 * Swaps the whole HUD on each InitRound: the old board and controls leave their parent, then new
 * ones join the GPU layer. Two things outlive the swap, the board's alpha and the controls_on_
 * flag.
 */
#include "game_core/gui/DaddyGui.h"

#include "Game.h"
#include "game_core/gui/DataBOard.h"
#include "game_core/gui/star/TouchInputs.h"
#include "sys/Display.h"
#include "sys/GpuStage.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"

DaddyGui::DaddyGui() { Sys::Out("Daddy GUI is here!", "DaddyGui"); }

DaddyGui::~DaddyGui() = default;

void DaddyGui::InitRound() {
  // This goes first because the new board and controls read the GUI scale and width in their
  // constructors.
  if (Game::screen) Game::screen->SetSizes();
  // A room entered while the round is hidden (paused, lost, won) keeps the board hidden.
  const double board_alpha = dataBoard ? dataBoard->alpha : 1;
  if (dataBoard) dataBoard->RemoveFromParent();
  if (controls_) controls_->RemoveFromParent();
  dataBoard = nullptr;
  controls_ = nullptr;
  GpuStage* gpu = Sys::screen ? Sys::screen->str.get() : nullptr;
  dataBoard = std::make_shared<DataBOard>();
  dataBoard->alpha = board_alpha;
  if (gpu) gpu->AddChild(dataBoard);
  Sys::Out("Gpu input is coming up", "DaddyGui");
  controls_ = std::make_shared<TouchInputs>();
  if (gpu) gpu->AddChild(controls_);
  SwitchControllers(controls_on_);
}

void DaddyGui::SwitchControllers(bool turn_on) {
  // Kept before the null test, so a call made while no controls exist still takes effect at the
  // next InitRound.
  controls_on_ = turn_on;
  if (!controls_) return;
  controls_->alpha = turn_on ? 1 : 0;
  controls_->touchable = turn_on;
}
