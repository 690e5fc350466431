#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

// The big header over the field after a death ("fail", "reborn").
class HeaderPopPop : public Sprite {
 public:
  std::string header;
  explicit HeaderPopPop(const std::string& header);
  // Removes the current header, then shows this one on the flat layer's content.
  static std::shared_ptr<HeaderPopPop> Make(const std::string& header);
  // Stops and removes the current header.
  static void CleanCurrent();
  static std::shared_ptr<HeaderPopPop> Current() { return current_.lock(); }

 private:
  static std::weak_ptr<HeaderPopPop> current_;
};
