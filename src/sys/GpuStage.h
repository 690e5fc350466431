#pragma once
#include <functional>
#include <memory>

#include "platform/display/DisplayObject.h"

class TextureAtlas;

// The GPU layer below the flat layer: the game field and the global texture atlas.
class GpuStage : public DisplayContainer {
 public:
  // The global texture atlas: the round's atlas maker sets it, atlas images read it.
  std::shared_ptr<TextureAtlas> atlas;
  std::function<void()> dispose_atlas;  // frees the atlas's texture; set together with atlas

  void Build() {}
  // Removes every child; disposes the atlas when asked (the field keeps pointing at it).
  void Clean(bool dispose_atlas_too = false);
};
