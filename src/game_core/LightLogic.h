#pragma once

// The behaviours of the current room's lights and the quick flashes.
class LightLogic {
 public:
  void Frame();
};
