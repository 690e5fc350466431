#pragma once
#include <string>
#include <vector>

#include "menu/DefaultPage.h"

// The video page (page 102): full screen and the window size on desktops, light quality, lighting
// effects and particles. The window settings apply and are saved at once; leaving saves the user with
// upload.
class SetVideo : public DefaultPage {
 public:
  SetVideo() : DefaultPage(BACKGROUND) {}
  void Build() override;
  void Clean() override;

  // "auto", then every 4:3 and 16:9 size that fits the screen (under 90% of its width, 80% of its height).
  static std::vector<std::string> Resolutions(int screen_w, int screen_h);
  static constexpr int QUALITIES[5] = {16, 8, 4, 2, 1};

 private:
  void OnSwitch(bool state, const std::string& name);
  void OnValue(const std::string& value, const std::string& name);
};
