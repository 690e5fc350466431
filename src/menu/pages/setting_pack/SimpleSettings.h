#pragma once
#include "menu/DefaultPage.h"

// The settings list (page 100): sound, video, controls and in-game pages, back, and the language flags.
class SimpleSettings : public DefaultPage {
 public:
  SimpleSettings() : DefaultPage(BACKGROUND) {}
  void Build() override;
  void AfterBuild() override;

 private:
  void OnClick(const std::string& name);
};
