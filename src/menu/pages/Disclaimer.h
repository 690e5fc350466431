#pragma once
#include "menu/DefaultPage.h"

// The start notice (page 4): "Early access game" on black for 1.5 seconds, then the logo page.
class Disclaimer : public DefaultPage {
 public:
  static constexpr double SHOW_MS = 1500;
  Disclaimer() : DefaultPage(0) {}
  void Build() override;
  void Clean() override;

 private:
  void Done();
  int timer_ = 0;
};
