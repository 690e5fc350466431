#pragma once
#include <memory>

#include "platform/display/DisplayObject.h"

class Stage;
class SwfStage;
class GpuStage;
class GpuInitClass;

// Owns the stage: its size (full screen or a window), frame rate and colour, and the two layers on it.
class Display {
 public:
  GpuInitClass* gpu = nullptr;  // the GPU layer's root once started (GpuSupport only)
  Stage* stage_swf = nullptr;
  int width = 0;
  int hight = 0;
  std::shared_ptr<SwfStage> swf;
  std::shared_ptr<GpuStage> str;

  // Smallest window that the scales can draw in; a stored size below it counts as unset.
  static constexpr int MIN_WIDTH = 320;
  static constexpr int MIN_HIGHT = 200;
  // A run of window resizes closer together than this is one resize.
  static constexpr double RESIZE_QUIET_MS = 150;

  explicit Display(Stage* stage);
  ~Display();

  void SetScreen(bool safe = false);
  void SetFPS(double fps);
  void color_stage(uint32_t colour = 0);
  void CleanStages();
  void OnStrAddedToStage();

  // The window rule: the stored size when it is set, sane and within 95% of the screen, else 70% of it.
  static void WindowSize(int stored_w, int stored_h, int screen_w, int screen_h, int* out_w, int* out_h);

 private:
  int resize_listener_ = 0;
  int swf_listener_ = 0;
  bool swf_added_ = false;
  int resize_timer_ = 0;
  int context_listener_ = 0;
  std::shared_ptr<GpuInitClass> gpu_root_;
  void OnSwfAdded();
  void OnStageResize();
  void ApplyUserResize();
  void GpuBounds();
  Stage* St() const;  // the stage while it is alive
};
