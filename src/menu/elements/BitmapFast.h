#pragma once
#include <string>

#include "platform/display/DisplayObject.h"

// A bitmap over a picture of the application folder, shared through the picture cache. A missing
// picture gives an empty bitmap.
class BitmapFast : public Bitmap {
 public:
  explicit BitmapFast(const std::string& path);
};
