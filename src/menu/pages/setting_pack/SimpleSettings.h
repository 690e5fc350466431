#pragma once
#include <string>

#include "menu/DefaultPage.h"

// The settings list (page 100): sound, video, controls and in-game pages, back, and the language flags.
class SimpleSettings : public DefaultPage {
 public:
  SimpleSettings() : DefaultPage(BACKGROUND) {}
  void Build() override;
  void AfterBuild() override;
  // True for a plain http address (any letter case): the player id and the profile travel in the clear.
  static bool PlainWebAddress(const std::string& address);

 private:
  void OnClick(const std::string& name);
};
