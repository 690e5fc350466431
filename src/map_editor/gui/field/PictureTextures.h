#pragma once
#include <memory>
#include <unordered_map>

#include "platform/display/DisplayObject.h"

// One texture per picture of the catalogues' picture tables (and the editor's own pictures), shared by
// every image that shows it while the editor stands: a redraw of the field makes new images but no new
// textures, so nothing is uploaded twice. Without an editor each image gets a texture of its own.
class PictureTextures {
 public:
  static TexturePtr Of(const PicturePtr& picture);
  // An image of the picture at (x, y); an empty image (no texture) for no picture.
  static std::shared_ptr<Image> ImageOf(const PicturePtr& picture, double x = 0, double y = 0);
  size_t Size() const { return table_.size(); }
  void Clear() { table_.clear(); }

 private:
  // Keyed by the picture, which its texture keeps alive, so a key is never reused for another picture.
  std::unordered_map<const Picture*, TexturePtr> table_;
};
