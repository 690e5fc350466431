#include "sys/LoaderSWF.h"

#include <cmath>

#include "platform/display/Stage.h"
#include "sys/Display.h"
#include "sys/Sys.h"

LoaderSWF::LoaderSWF(std::function<void()> done, DisplayObjectPtr label) : on_done(std::move(done)), add_do(std::move(label)) {
  name = "LoaderSWF";
}

// While hooked, the frame handler owns the sheet, so a hooked sheet dies only with its frame source: the
// destructor must not reach back into it.
LoaderSWF::~LoaderSWF() = default;

void LoaderSWF::RunLoader() {
  display_ = Sys::screen;
  frame_source_ = Sys::screen && Sys::screen->stage_swf ? Sys::screen->stage_swf : Stage::Current();
  if (frame_source_ && !frame_id_) {
    // The handler owns the sheet until the fade is done.
    auto self = std::static_pointer_cast<LoaderSWF>(shared_from_this());
    frame_id_ = frame_source_->On(EventType::ENTER_FRAME, [self](DisplayEvent&) { self->OnFrame(); });
  }
  BuidLoader();
}

void LoaderSWF::BuidLoader() {
  double w = 0, h = 0;
  if (Sys::screen) {
    w = Sys::screen->width;
    h = Sys::screen->hight;
  } else if (Stage* st = Stage::Current()) {
    w = st->StageWidth();
    h = st->StageHeight();
  }
  auto sheet = std::make_shared<Shape>();
  sheet->name = "sheet";
  sheet->DrawRect(0, 0, w, h, 0xFF000000);
  AddChild(sheet);
  if (add_do) {
    add_do->x = w / 2 - add_do->Width() / 2;
    add_do->y = h / 2 - add_do->Height() / 2;
    AddChild(add_do);
  }
  alpha = 0;
}

void LoaderSWF::OnFrame() {
  if (Sys::screen != display_) {
    // The display this switch was started under is gone (the system was taken down): nothing to build.
    auto keep = shared_from_this();
    if (frame_source_ && frame_id_) frame_source_->Off(frame_id_);
    frame_id_ = 0;
    return;
  }
  if (alpha >= 1) {
    Done();
    return;
  }
  // Kept on a grid of hundredths, so ten steps reach exactly 1 and the build runs on the eleventh frame.
  alpha = std::round((alpha + 0.1) * 100) / 100;
}

void LoaderSWF::Done() {
  auto keep = shared_from_this();
  if (frame_source_ && frame_id_) frame_source_->Off(frame_id_);
  frame_id_ = 0;
  if (on_done) on_done();
}
