#include "game_core/gui/DaddyGui.h"

#include "Game.h"
#include "game_core/gui/DataBOard.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"

DaddyGui::DaddyGui() {
  Sys::Out("Daddy GUI is here!", "DaddyGui");
  dataBoard = std::make_shared<DataBOard>();
}

DaddyGui::~DaddyGui() = default;

void DaddyGui::InitRound() {
  if (Game::screen) Game::screen->SetSizes();
  dataBoard = std::make_shared<DataBOard>();
}

void DaddyGui::SwitchControllers(bool) {}
