#pragma once
#include <memory>

class Light;

// A short light flash at a point of the current room (explosions, shots, flames): an omni light that
// its behaviour fades or shrinks away; the light logic takes it out of the room when it is gone.
class QuickFx {
 public:
  std::shared_ptr<Light> light;  // the flash made (null without a room)

  QuickFx(double x, double y, int preset);
};
