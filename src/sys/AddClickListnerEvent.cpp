/*
 * Puts two listeners on the sprite that share one watch record and keep it alive, so the helper
 * object itself can be dropped at once.
 */
#include "sys/AddClickListnerEvent.h"

#include <memory>

namespace {
struct ClickWatch {
  std::weak_ptr<DisplayObject> sprite;
  ArgFunction<DisplayEvent&> fn;
  int click_id = 0, removed_id = 0;
};
}  // namespace

AddClickListnerEvent::AddClickListnerEvent(const DisplayObjectPtr& sprite, ArgFunction<DisplayEvent&> callback) {
  if (!sprite) return;
  auto w = std::make_shared<ClickWatch>();
  w->sprite = sprite;
  w->fn = std::move(callback);
  w->click_id = sprite->On(EventType::CLICK, [w](DisplayEvent& e) {
    if (!w->fn) return;
    auto fn = w->fn;  // the callback may take the sprite away
    fn(e);
  });
  w->removed_id = sprite->On(EventType::REMOVED_FROM_STAGE, [w](DisplayEvent& e) {
    if (e.target != e.current_target) return;
    // Off may destroy this handler along with its captured pointer, so a local one holds the
    // record until the end.
    auto keep = w;
    keep->fn = nullptr;
    if (auto s = keep->sprite.lock()) {
      s->Off(keep->click_id);
      s->Off(keep->removed_id);
    }
  });
}
