#pragma once
#include <string>

#include "menu/DefaultPage.h"

// The in-game page (page 103): all guns automatic, bonus weapons. Every change saves the user with upload.
class SetInGame : public DefaultPage {
 public:
  SetInGame() : DefaultPage(BACKGROUND) {}
  void Build() override;

 private:
  void OnSwitch(bool state, const std::string& name);
};
