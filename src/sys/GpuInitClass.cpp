/*
 * Brings up the GPU layer and draws its optional statistics line. Start creates the GpuStage, and
 * either its added event or the direct check afterwards leads to OnStrAdded, which passes control
 * to Display once. ToggleStats adds a text field and a frame listener together and removes both
 * together.
 */
#include "sys/GpuInitClass.h"

#include <cstdio>

#include "platform/app/App.h"
#include "platform/display/Renderer.h"
#include "sys/Display.h"
#include "sys/fonts/RastTextField.h"
#include "sys/GpuStage.h"
#include "sys/Sys.h"

void GpuInitClass::Start() {
  if (!Sys::screen) return;
  auto str = std::make_shared<GpuStage>();
  str->name = "GpuStage";
  Sys::screen->str = str;
  // Registered before AddChild, because the event may fire during that call.
  added_listener_ = str->On(EventType::ADDED_TO_STAGE, [this](DisplayEvent& e) {
    if (!e.target || e.target == Sys::screen->str.get()) OnStrAdded();
  });
  AddChild(str);
  // Should the tree not report the addition, the chain still goes on.
  if (!handed_over_ && str->OnStage()) OnStrAdded();
}

void GpuInitClass::OnStrAdded() {
  if (handed_over_) return;
  // Set before the calls below, so a repeated event or the fallback in Start cannot hand over
  // twice.
  handed_over_ = true;
  if (Sys::screen && Sys::screen->str) {
    Sys::screen->str->Off(added_listener_);
    Sys::screen->OnStrAddedToStage();
  }
}

void GpuInitClass::ToggleStats() {
  if (stats_) {
    Off(stats_listener_);
    RemoveChild(stats_.get());
    stats_.reset();
    return;
  }
  stats_ = RastTextField::Make("", 0, 0, RastFontStyle("", 0xFFFF00));
  stats_->name = "gpu_stats";
  stats_->x = 2;
  stats_->y = 2;
  AddChild(stats_);
  window_start_ = last_frame_ = App::Get().Now();
  window_frames_ = 0;
  stats_listener_ = On(EventType::ENTER_FRAME, [this](DisplayEvent&) { OnStatsFrame(); });
  stats_->Text(StatsText());
}

std::string GpuInitClass::StatsText() const {
  const Renderer* r = App::Get().GetRenderer();
  char line[96];
  std::snprintf(line, sizeof line, "FPS %d  DRAWS %d  FRAME %.1f MS", fps_, r ? r->DrawCalls() : 0, frame_ms_);
  return line;
}

void GpuInitClass::OnStatsFrame() {
  if (!stats_) return;
  const double now = App::Get().Now();
  frame_ms_ = now - last_frame_;
  last_frame_ = now;
  ++window_frames_;
  if (now - window_start_ >= 1000) {
    // Divides by the real length of the window, which is seldom exactly 1000 ms: 61 frames in 1016
    // ms give 60.04, rounded to 60.
    fps_ = int(window_frames_ * 1000 / (now - window_start_) + 0.5);
    window_frames_ = 0;
    window_start_ = now;
  }
  // Whatever joined the root since stays beneath the figures.
  if (NumChildren() > 0) SetChildIndex(stats_.get(), NumChildren() - 1);
  stats_->Text(StatsText());
}
