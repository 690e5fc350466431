#include "sys/GpuInitClass.h"

#include "sys/Display.h"
#include "sys/GpuStage.h"
#include "sys/Sys.h"

void GpuInitClass::Start() {
  if (!Sys::screen) return;
  auto str = std::make_shared<GpuStage>();
  str->name = "GpuStage";
  Sys::screen->str = str;
  added_listener_ = str->On(EventType::ADDED_TO_STAGE, [this](DisplayEvent& e) {
    if (!e.target || e.target == Sys::screen->str.get()) OnStrAdded();
  });
  AddChild(str);
  // Should the tree not report the addition, the chain still goes on.
  if (!handed_over_ && str->OnStage()) OnStrAdded();
}

void GpuInitClass::OnStrAdded() {
  if (handed_over_) return;
  handed_over_ = true;
  if (Sys::screen && Sys::screen->str) {
    Sys::screen->str->Off(added_listener_);
    Sys::screen->OnStrAddedToStage();
  }
}
