#pragma once
#include <vector>

#include "platform/display/DisplayObject.h"

// A sprite that lays objects out in a grid of cells the size of the first object plus padding.
class GridSprite : public DisplayContainer {
 public:
  explicit GridSprite(const std::vector<DisplayObjectPtr>& objects = {}, int columns = 0, double padding = 0);
  void BuildGrid(const std::vector<DisplayObjectPtr>& objects = {}, int columns = 0, double padding = 0);
};
