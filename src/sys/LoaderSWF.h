#pragma once
#include <functional>
#include <memory>

#include "platform/display/DisplayObject.h"

class Display;
class Stage;

// The loading sheet of a screen switch: an opaque black sheet over the whole stage, with an optional
// label in its middle, fading in by 0.1 a frame; once opaque it calls on_done.
class LoaderSWF : public DisplayContainer {
 public:
  explicit LoaderSWF(std::function<void()> on_done, DisplayObjectPtr add_do = nullptr);
  ~LoaderSWF() override;

  std::function<void()> on_done;
  DisplayObjectPtr add_do;

  // Hooks the frame handler and builds the sheet.
  void RunLoader();
  void BuidLoader();
  // One step of the fade.
  void OnFrame();
  bool Running() const { return frame_id_ != 0; }

 protected:
  void Done();

 private:
  // The fade runs on the stage's frame event, so it goes on after the sheet was taken off the display.
  Stage* frame_source_ = nullptr;
  Display* display_ = nullptr;
  int frame_id_ = 0;
};
