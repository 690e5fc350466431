#pragma once
#include <memory>

class Trigger;

// One frame of an up-flow zone: every dynamic unit that overlaps the area is pushed up against the
// frame's gravity (harder while it steers up, softer while it steers down) and slowed sideways; halo
// chips rise where the area is in view.
class FlowUp {
 public:
  static constexpr double STEER_UP = 1.3, STEER_DOWN = 0.8, DRIFT = 1.03, SIDEWAYS = 0.95;
  explicit FlowUp(const std::shared_ptr<Trigger>& area);
};
