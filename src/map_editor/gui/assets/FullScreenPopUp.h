#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

// The frame of the editor's modal windows: an opaque sheet over the whole editor that takes every click
// outside the panel, a dark panel in the middle with a close button at its top right corner and an
// optional headline, and the content area `keeper` that a subclass fills (FillKeep). It stands on top of
// the editor in the flat layer's overlay sub-layer at the editor scale; pop-ups stack. It takes only the
// pointer: keys still reach the editor.
class FullScreenPopUp : public Sprite {
 public:
  // Shows a pop-up of class P (made with its arguments) on top of the others and builds it.
  template <class P, class... Args>
  static std::shared_ptr<P> Make(Args&&... args) {
    auto p = std::make_shared<P>(std::forward<Args>(args)...);
    p->Show();
    return p;
  }
  explicit FullScreenPopUp(const std::string& headline);

  SpritePtr keeper;
  int w = 0, h = 0;          // usable size of the content area, editor pixels
  int half_w = 0, half_h = 0;  // half the panel's inner size: the content's centre in keeper
  std::string headline;

  // Builds the frame anew, then the content.
  void Shake();
  // The topmost pop-up of the overlay, or none.
  static std::shared_ptr<FullScreenPopUp> Top();
  // Puts the pop-up on top of the overlay at the editor scale and builds it.
  void Show();

 protected:
  virtual void FillKeep() {}

 private:
  void Close();
};
