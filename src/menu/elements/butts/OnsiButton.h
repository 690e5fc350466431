#pragma once
#include <memory>

#include "menu/elements/butts/ButtonEdF.h"

class IFieldChild;

// A picker cell of 20 x 20 around a map object's visual in its icon form, in show mode: a large icon is
// shrunk on the cell and shown whole on hover. It has no name of its own; the pickers name it after the
// bit or unit right after building it.
class OnsiButton : public ButtonEdF {
 public:
  // `visual` is a display object that keeps IFieldChild (the editor's visuals do).
  OnsiButton(const DisplayObjectPtr& visual, Function onclick);

 private:
  static DisplayObjectPtr AsIcon(const DisplayObjectPtr& visual);
};
