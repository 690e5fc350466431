#pragma once
#include <memory>

#include "platform/display/DisplayObject.h"

// The menu's modal pop-up: a dimmed full-screen backdrop that takes every pointer click and a content
// sprite `keep` at the menu scale, centred, over the page on screen. While it shows, the back function
// closes it; once it has left the stage, the back function is the menu's previous page again. A subclass
// stores its values in its constructor and is shown with Make.
class MenuPop : public DisplayContainer {
 public:
  static constexpr uint32_t BACK_COLOUR = 0x3D0300;
  static constexpr double BACK_OPACITY = 0.85;

  MenuPop() = default;
  ~MenuPop() override;

  template <class P, class... A>
  static std::shared_ptr<P> Make(A&&... args) {
    auto pop = std::make_shared<P>(std::forward<A>(args)...);
    pop->Show();
    return pop;
  }

  DisplayObjectPtr back;
  SpritePtr keep;

  virtual void Build() {}
  virtual void Clean() {}
  virtual void Close();

 private:
  void Show();
  int removed_id_ = 0;
  bool cleaned_ = false;
};
