#pragma once
#include "platform/display/DisplayObject.h"

// The GPU layer's root: once on the stage it makes the GpuStage and hands over when that stands.
class GpuInitClass : public DisplayContainer {
 public:
  void Start();  // called when the root is on the stage

 private:
  int added_listener_ = 0;
  bool handed_over_ = false;
  void OnStrAdded();
};
