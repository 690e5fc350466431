#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

// The big tilted caption over the field after the controlled hero dies ("fail") or comes back
// ("reborn"), until the checkpoint return or a cleared flat layer removes it. Not a pop-up: it neither
// pauses nor takes the input. At most one stands on the flat layer's content at a time.
class HeaderPopPop : public Sprite {
 public:
  static constexpr const char* REBORN = "reborn";
  static constexpr const char* FAIL = "fail";
  static constexpr double WIDTH_SHARE = 0.7;  // of the screen's width, once rotated

  std::string header;
  std::string text;
  int motion = 0;  // the idle motion, 0 to 4

  explicit HeaderPopPop(const std::string& header);
  // Removes the current header, then shows this one on the flat layer's content.
  static std::shared_ptr<HeaderPopPop> Make(const std::string& header);
  // Stops the current header; without an event (not called from its own leaving) also takes it off.
  static void CleanCurrent(DisplayEvent* leaving = nullptr);
  static std::shared_ptr<HeaderPopPop> Current() { return current_.lock(); }
  // One frame of the idle motion.
  void Idle();

 private:
  static std::weak_ptr<HeaderPopPop> current_;
  int frame_id_ = 0, removed_id_ = 0;
};
