#pragma once
#include <functional>
#include <memory>

class Clip;

// Calls `done` once, when the clip has reached its last frame (checked after every frame). A clip that
// leaves the stage first, or is stopped before its last frame, never calls. The listener holds itself.
class AddOnPlayListner {
 public:
  AddOnPlayListner(const std::shared_ptr<Clip>& clip, std::function<void()> done);
};
