#pragma once
#include <string>

#include "menu/DefaultPage.h"

// The sound page (page 101): effect and music volumes in steps of 10, applied at once; leaving saves the
// user with upload.
class SetSound : public DefaultPage {
 public:
  SetSound() : DefaultPage(BACKGROUND) {}
  void Build() override;
  void Clean() override;
  static int Level(int percent);  // round(percent / 10)

 private:
  void OnLevel(int level, const std::string& name);
};
