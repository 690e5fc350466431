#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

class ButtonX;

// The developer bar of the main page (developer mode only): a column of buttons down the left edge, one
// per command showing it as its face (smaller when it is wider than the button), scaled so that the column
// is as tall as the screen. The buttons start the developer
// tools, change the wallet, leave developer mode, reset the player, start the cars micro-game and send
// developer commands ("n." + command) to the web service.
class DevBar : public DisplayContainer {
 public:
  static constexpr int BUTTON_W = 64;
  static constexpr int BUTTON_H = 16;
  static const std::vector<std::string>& Commands();

  DevBar() = default;
  // The bar, built: what the main page adds at the top-left corner of the content sub-layer.
  static std::shared_ptr<DevBar> Make();

  void Run(const std::string& command);

 private:
  void Build();
  static void FitFace(ButtonX& button, double screen_scale);
};
