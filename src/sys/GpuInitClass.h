#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

class RastTextField;

// The GPU layer's root: once on the stage it makes the GpuStage and hands over when that stands.
class GpuInitClass : public DisplayContainer {
 public:
  void Start();  // called when the root is on the stage

  // The statistics display above everything: frames per second over the last second, draw calls and
  // milliseconds of the last frame. A developer's switch; it costs nothing while off.
  void ToggleStats();
  bool StatsShown() const { return stats_ != nullptr; }
  std::string StatsText() const;

 private:
  int added_listener_ = 0;
  bool handed_over_ = false;
  void OnStrAdded();

  std::shared_ptr<RastTextField> stats_;
  int stats_listener_ = 0;
  double window_start_ = 0, last_frame_ = 0, frame_ms_ = 0;
  int window_frames_ = 0, fps_ = 0;
  void OnStatsFrame();
};
