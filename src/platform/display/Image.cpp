/*
 * Shows a texture or one region of it. Region() resolves the stored region, and bounds, hit test
 * and draw item all build on it, so an image without a texture is empty and cannot be hit.
 */
#include "platform/display/DisplayObject.h"

Image::Image(TexturePtr tex, IntRect r) : texture(std::move(tex)), region(r) {}

void Image::SetTexture(TexturePtr tex, IntRect r) {
  texture = std::move(tex);
  region = r;
}

IntRect Image::Region() const {
  if (!texture) return {0, 0, 0, 0};
  if (region.width < 0) return {0, 0, texture->width, texture->height};
  return region;
}

Rect2 Image::LocalBounds() const {
  IntRect r = Region();
  return {0, 0, double(r.width), double(r.height)};
}

DisplayObject* Image::HitTest(Point2 p) {
  if (!visible || !touchable) return nullptr;
  return LocalBounds().Contains(p.x, p.y) ? this : nullptr;
}

bool Image::GetDrawItem(DrawItem& out) {
  if (!texture || !texture->picture) return false;
  out.texture = texture.get();
  out.region = Region();
  // Either side can ask for smoothing.
  out.smoothing = smoothing || texture->smoothing;
  return out.region.width > 0 && out.region.height > 0;
}
