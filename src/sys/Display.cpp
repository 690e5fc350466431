#include "sys/Display.h"

#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "sys/Connector.h"
#include "sys/GpuInitClass.h"
#include "sys/GpuStage.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"
#include "sys/SysSettingsSaver.h"

Display::Display(Stage* stage) {
  Sys::screen.Enter(this);
  if (Sys::connector && Sys::connector->ForceFullScreen() && Sys::settings) Sys::settings->screen_fullscreen = true;
  stage_swf = stage;
  if (stage_swf) resize_listener_ = stage_swf->OnResize([this] { OnStageResize(); });
  // The stage is never scaled by the runtime: every scale is the system's own.
  SetScreen();
  swf = std::make_shared<SwfStage>();
  swf->name = "SwfStage";
  if (!stage_swf) {
    OnSwfAdded();
    return;
  }
  swf_listener_ = swf->On(EventType::ADDED_TO_STAGE, [this](DisplayEvent& e) {
    if (!e.target || e.target == swf.get()) OnSwfAdded();
  });
  stage_swf->AddChild(swf);
  if (!swf_added_ && swf->OnStage()) OnSwfAdded();
}

Stage* Display::St() const {
  // After the app has shut down, its stage is gone; the system parts may outlive it.
  return stage_swf && Stage::Current() == stage_swf ? stage_swf : nullptr;
}

Display::~Display() {
  bool live = App::Get().Started() && St();
  if (live) {
    if (resize_timer_) App::Get().ClearTimer(resize_timer_);
    if (context_listener_) App::Get().OffAppEvent(context_listener_);
    if (stage_swf) {
      stage_swf->OffResize(resize_listener_);
      if (swf) swf->RemoveFromParent();
      if (gpu_root_) gpu_root_->RemoveFromParent();
    }
  }
  Sys::screen.Leave(this);
}

void Display::OnSwfAdded() {
  if (swf_added_) return;
  swf_added_ = true;
  swf->Off(swf_listener_);
  if (Sys::connector && Sys::connector->GpuSupport()) {
    // The GPU layer goes below the flat layer; one GPU unit is one screen pixel, no anti-aliasing.
    gpu_root_ = std::make_shared<GpuInitClass>();
    gpu_root_->name = "GpuInitClass";
    gpu = gpu_root_.get();
    if (St()) St()->AddChildAt(gpu_root_, 0);
    GpuBounds();
    // The context-created event: once now that the GPU layer has its device, and again whenever the
    // device was reset and its textures restored.
    std::string created = "context3DCreate";
    Sys::connector->OnContextCreated(&created);
    if (App::Get().Started())
      context_listener_ = App::Get().OnAppEvent([](const std::string& type) {
        if (type == "context3DCreate" && Sys::connector) Sys::connector->OnContextCreated(&type);
      });
    gpu->Start();
  } else {
    OnStrAddedToStage();
  }
}

void Display::OnStrAddedToStage() {
  if (Sys::connector && Sys::connector->GpuSupport() && str) str->Build();
  swf->Build();
  color_stage(0);
  Sys::InitOnScreenDone();
}

void Display::WindowSize(int stored_w, int stored_h, int screen_w, int screen_h, int* out_w, int* out_h) {
  bool unset = stored_w <= 0 || stored_h <= 0 || stored_w < MIN_WIDTH || stored_h < MIN_HIGHT;
  if (unset || stored_w > 0.95 * screen_w || stored_h > 0.95 * screen_h) {
    *out_w = static_cast<int>(0.7 * screen_w);
    *out_h = static_cast<int>(0.7 * screen_h);
  } else {
    *out_w = stored_w;
    *out_h = stored_h;
  }
}

void Display::SetScreen(bool safe) {
  if (safe && St()) St()->MuteResize(true);
  SysSettingsSaver* s = Sys::settings;
  const DeviceFacts& facts = Device::Facts();
  bool full = (s && s->screen_fullscreen) || Sys::IsPhone();
  if (full) {
    if (s) s->screen_fullscreen = true;
    if (St()) {
      St()->SetFullScreen(true);
      if (!(Sys::DEBUG && Sys::PLATFORM == Platforms::ANDROID))
        St()->SetSize(facts.screen_width, facts.screen_height);
    }
  } else {
    int w = 0, h = 0;
    WindowSize(s ? s->screen_width : 0, s ? s->screen_hight : 0, facts.screen_width, facts.screen_height, &w, &h);
    if (s) {
      s->screen_width = w;
      s->screen_hight = h;
    }
    if (St()) {
      St()->SetFullScreen(false);
      St()->SetSize(w, h);
    }
  }
  if (St()) {
    width = St()->StageWidth();
    hight = St()->StageHeight();
  } else {
    width = full ? facts.screen_width : (s ? s->screen_width : 0);
    hight = full ? facts.screen_height : (s ? s->screen_hight : 0);
  }
  Sys::Out("Screen resolution " + std::to_string(width) + " x " + std::to_string(hight) + ", " +
               (full ? "fullscreen" : "windowed") + ".",
           "Display");
  GpuBounds();
  if (Sys::connector) Sys::connector->OnResize();
  if (s) s->Save();
  if (safe && St()) St()->MuteResize(false);
}

void Display::GpuBounds() {
  // One GPU stage unit is one screen pixel: the GPU layer is never scaled against the stage.
  if (gpu_root_) {
    gpu_root_->x = gpu_root_->y = 0;
    gpu_root_->scale_x = gpu_root_->scale_y = 1;
  }
}

void Display::OnStageResize() {
  // A window manager sends a run of resizes while the user drags, and our own re-sizing may come back
  // as one more; the whole run collapses into a single re-apply once the window has been quiet briefly.
  if (!App::Get().Started()) {
    ApplyUserResize();
    return;
  }
  if (resize_timer_) App::Get().ClearTimer(resize_timer_);
  resize_timer_ = App::Get().SetTimeout(RESIZE_QUIET_MS, [this] { ApplyUserResize(); });
}

void Display::ApplyUserResize() {
  resize_timer_ = 0;
  if (!St()) return;
  SysSettingsSaver* s = Sys::settings;
  const DeviceFacts& facts = Device::Facts();
  bool full = (s && s->screen_fullscreen) || Sys::IsPhone();
  int want_w = full ? facts.screen_width : (s ? s->screen_width : 0);
  int want_h = full ? facts.screen_height : (s ? s->screen_hight : 0);
  // The echo of our own sizing: nothing changed, nothing to write.
  if (St()->StageWidth() == want_w && St()->StageHeight() == want_h && St()->FullScreen() == full &&
      width == want_w && hight == want_h)
    return;
  SetScreen(true);
}

void Display::SetFPS(double fps) {
  if (St()) St()->SetFrameRate(fps);
}

void Display::color_stage(uint32_t colour) {
  // The GPU stage shares the one stage colour.
  if (St()) St()->SetColor(colour);
}

void Display::CleanStages() {
  if (Sys::connector && Sys::connector->GpuSupport() && str) str->Clean(false);
  if (swf) {
    swf->Clean();
    swf->CleanOverlay();
  }
  color_stage(0);
}
