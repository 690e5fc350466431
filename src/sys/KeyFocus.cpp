/*
 * Pairs a weak pointer, which tells whether the holder still lives, with a raw address used only
 * for comparison.
 */
#include "sys/KeyFocus.h"

void KeyFocus::Take(DisplayObject& holder) {
  holder_ = holder.weak_from_this();
  raw_ = &holder;
}

void KeyFocus::GiveBack(const DisplayObject& holder) {
  if (raw_ != &holder) return;
  holder_.reset();
  raw_ = nullptr;
}

DisplayObject* KeyFocus::Holder() const {
  std::shared_ptr<DisplayObject> h = holder_.lock();
  return h && h->OnStage() ? h.get() : nullptr;
}
