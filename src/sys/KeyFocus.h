#pragma once
#include <memory>

#include "platform/display/DisplayObject.h"

// Who holds the keyboard: one object of the display tree (a text field) or none. While one holds it the
// key hub routes no key to the screen's input object. Only the holder gives it back; an object that is
// gone or has left the stage holds it no more, so a field that disappears while it has the keys cannot
// keep them from the screen. Holders are shared objects of the tree (made with make_shared).
class KeyFocus {
 public:
  void Take(DisplayObject& holder);
  // Gives the keyboard back when `holder` holds it; anyone else's call changes nothing.
  void GiveBack(const DisplayObject& holder);
  // The holder while it still stands on the stage, else none.
  DisplayObject* Holder() const;
  bool Held() const { return Holder() != nullptr; }

 private:
  std::weak_ptr<DisplayObject> holder_;
  const DisplayObject* raw_ = nullptr;
};
