/*
 * Watches a clip through two listeners sharing one record: the frame listener waits for the last
 * frame, the removal listener gives up early, and either one takes both off.
 */
#include "sys/AddOnPlayListner.h"

#include "platform/display/Clip.h"

namespace {
struct PlayWatch {
  std::weak_ptr<Clip> clip;
  std::function<void()> done;
  int frame_id = 0, removed_id = 0;
  void Stop() {
    if (auto c = clip.lock()) {
      c->Off(frame_id);
      c->Off(removed_id);
    }
    clip.reset();
  }
};
}  // namespace

AddOnPlayListner::AddOnPlayListner(const std::shared_ptr<Clip>& clip, std::function<void()> done) {
  if (!clip) return;
  auto w = std::make_shared<PlayWatch>();
  w->clip = clip;
  w->done = std::move(done);
  // The clip's listeners own the watch; the watch holds the clip only weakly, so nothing cycles.
  w->frame_id = clip->On(EventType::ENTER_FRAME, [w](DisplayEvent&) {
    auto c = w->clip.lock();
    // Frames count from 0 here: of 10 frames, 8 still waits and 9 goes on.
    if (!c || c->CurrentFrame() + 1 < c->NumFrames()) return;
    auto keep = w;
    // The callback is moved out and the listeners removed before it runs, so whatever it does to
    // the clip cannot trigger it again.
    auto fn = std::move(keep->done);
    keep->Stop();
    if (fn) fn();
  });
  w->removed_id = clip->On(EventType::REMOVED_FROM_STAGE, [w](DisplayEvent& e) {
    if (e.target != e.current_target) return;
    auto keep = w;
    keep->done = nullptr;
    keep->Stop();
  });
}
