#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

// A level from 0 to 10 as ten cells between a minus and a plus button; each click calls back with the
// new level (unchanged at a limit) and the bar's name.
class LevelBar : public DisplayContainer {
 public:
  using Callback = std::function<void(int level, const std::string& name)>;
  LevelBar(const std::string& name, Callback callback, int level, const std::string& minus_icon = "downloud",
           const std::string& plus_icon = "uploud");
  int level = 0;
  Callback callback;
  void Change(int by);

 private:
  void DrawCells();
  std::shared_ptr<DisplayContainer> cells_;
};
