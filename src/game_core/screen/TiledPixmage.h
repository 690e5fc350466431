#pragma once
#include <string>

#include "platform/display/TiledImage.h"

// An atlas picture repeated over an area (weather sheets, background strips), drawn without smoothing.
// A name the atlas does not hold is logged as atlas images log it, and the area stays empty.
class TiledPixmage : public TiledImage {
 public:
  TiledPixmage(const std::string& texture_name, double width, double height);
};
