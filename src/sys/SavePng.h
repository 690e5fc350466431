#pragma once
#include <string>

#include "platform/gfx/Picture.h"

// Saves a picture as a PNG file (one-shot: the constructor does the whole work). The complete path is
// replaced; missing folders are created; write failures are reported by the file layer.
class SavePng {
 public:
  SavePng(const std::string& path, const Picture& picture);
};
