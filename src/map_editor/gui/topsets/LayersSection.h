#pragma once
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

// The layer strip of the bits section: "lr1", "lr2", "lr3", "lrT" for map layers 0, 1, 4 and 7; the
// button of the controller's `z` is dark and disabled, a click sets `z`.
class LayersSection : public Sprite {
 public:
  explicit LayersSection(double x);
  void Shake();
  // The layer of a button name, -1 for none.
  static int LayerOf(const std::string& name);
  static const std::vector<std::string>& Names();
};
