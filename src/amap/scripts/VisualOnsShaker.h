#pragma once
#include <memory>

class OnS;

// Draws a unit or placed tile again after a command changed its rotation or picture: its field visual
// is taken off and put back. Other kinds, and a round without a view, are left alone.
class VisualOnsShaker {
 public:
  explicit VisualOnsShaker(const std::shared_ptr<OnS>& object);
};
