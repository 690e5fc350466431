#pragma once
#include <string>

// Opens "textures/infos/" + name + ".png" of the application folder over the paused round; a name
// that is not a plain file name, or a picture that is missing, shows nothing and pauses nothing.
class CallInfoPop {
 public:
  bool shown = false;
  explicit CallInfoPop(const std::string& name);
};
