#pragma once
#include <string>

#include "platform/display/DisplayObject.h"

namespace support {

// The first display object of that name under `root` (depth first, `root` included), or nullptr.
inline DisplayObject* FindNamed(DisplayObject* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->name == name) return root;
  if (root->IsContainer())
    for (auto& c : static_cast<DisplayContainer*>(root)->Children())
      if (DisplayObject* f = FindNamed(c.get(), name)) return f;
  return nullptr;
}

}  // namespace support
