/*
 * Alternates an object's opacity from an interval timer until the count runs out, the object goes
 * away or its opacity is found at 1.
 */
#include "sys/BlinkDo.h"

#include "platform/app/App.h"

namespace {
struct Blink {
  std::weak_ptr<DisplayObject> object;
  double low = 0.5;
  int total = 0;  // ticks to run; 0 = endless
  int ticks = 0;
  int timer = 0;
  int removed_id = 0;
  bool ended = false;

  void End() {
    // Both the timer and the removal listener can get here; only the first call acts.
    if (ended) return;
    ended = true;
    if (timer) App::Get().ClearTimer(timer);
    timer = 0;
    if (auto o = object.lock()) {
      o->alpha = 1;
      o->Off(removed_id);
    }
  }
  void Tick() {
    auto o = object.lock();
    if (!o || o->alpha == 1) return End();
    ++ticks;
    if (total > 0 && ticks >= total) return End();
    o->alpha = o->alpha > 0.9 ? low : 0.95;
  }
};
}  // namespace

BlinkDo::BlinkDo(const DisplayObjectPtr& object, double period_ms, int count, double low) {
  if (!object || object->alpha != 1) return;
  auto b = std::make_shared<Blink>();
  b->object = object;
  // Tick tells the dim phase from the bright one by the 0.9 mark, so low has to lie below it.
  b->low = low >= 0.9 ? 0.5 : low;
  // The first dim phase starts here, before any tick: count 5 gives 9 ticks, dim again at ticks 2,
  // 4, 6 and 8, and ended at 9.
  b->total = count > 0 ? count * 2 - 1 : 0;
  object->alpha = b->low;
  // The timer owns the blink; the object's removal listener only holds it weakly.
  std::weak_ptr<Blink> weak = b;
  b->removed_id = object->On(EventType::REMOVED_FROM_STAGE, [weak](DisplayEvent& e) {
    if (e.target != e.current_target) return;
    if (auto k = weak.lock()) k->End();
  });
  b->timer = App::Get().SetInterval(period_ms, [b] {
    // End clears the timer that owns this callback, so a local copy keeps the blink alive until
    // Tick returns.
    auto keep = b;
    keep->Tick();
  });
}
