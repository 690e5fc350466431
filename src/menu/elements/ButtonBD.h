#pragma once
#include <string>

#include "platform/display/SimpleButton.h"
#include "sys/ArgFunction.h"
#include "sys/Clickable.h"

// The plain button of ready display objects: no frame, no sounds. Faces of another size than w x h are
// centred on a transparent w x h box; the whole box takes the pointer.
class ButtonBD : public SimpleButton, public Clickable {
 public:
  using Function = ArgFunction<const std::string&>;
  ButtonBD(const std::string& name, Function fn, const DisplayObjectPtr& up, int w = 0, int h = 0,
           const DisplayObjectPtr& over = nullptr, const DisplayObjectPtr& down = nullptr);

  Function function;
  int w = 0, h = 0;

  void Click(DisplayEvent& e) override;
  void Click();
  // A disabled button is still hit (it stays on its up face and its click does nothing), so it keeps the
  // pointer from what lies beneath it and still hears the pointer come over it.
  DisplayObject* HitTest(Point2 local) override;
  bool Listening() const { return listening_; }

 private:
  DisplayObjectPtr Boxed(const DisplayObjectPtr& face) const;
  bool listening_ = true;
  int click_id_ = 0, removed_id_ = 0;
};
