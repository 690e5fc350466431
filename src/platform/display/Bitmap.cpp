/*
 * Shows one picture as a leaf of the display tree, handing renderers a texture that is built on
 * first use and then kept. SetPicture and Changed only raise a version number; the next
 * CachedTexture call, made from GetDrawItem, compares it and brings the texture up to date.
 */
#include "platform/display/DisplayObject.h"

Bitmap::Bitmap(PicturePtr pic, bool smooth) : picture(std::move(pic)), smoothing(smooth) {}

void Bitmap::SetPicture(PicturePtr pic) {
  picture = std::move(pic);
  ++version_;
}

void Bitmap::Changed() { ++version_; }

TexturePtr Bitmap::CachedTexture() {
  if (!picture) return nullptr;
  if (!tex_ || tex_of_ != picture.get()) {
    tex_ = Texture::FromPicture(picture, smoothing);  // shares the picture, no copy
    tex_of_ = picture.get();
    seen_version_ = version_;
  } else if (seen_version_ != version_ || tex_->width != picture->width || tex_->height != picture->height) {
    // The same picture object was edited in place or resized, so the existing texture takes over
    // its size and is marked changed instead of being rebuilt.
    tex_->width = picture->width;
    tex_->height = picture->height;
    tex_->Changed();
    seen_version_ = version_;
  }
  return tex_;
}

Rect2 Bitmap::LocalBounds() const {
  if (!picture) return {};
  return {0, 0, double(picture->width), double(picture->height)};
}

DisplayObject* Bitmap::HitTest(Point2 p) {
  if (!visible || !touchable) return nullptr;
  return LocalBounds().Contains(p.x, p.y) ? this : nullptr;
}

bool Bitmap::GetDrawItem(DrawItem& out) {
  TexturePtr t = CachedTexture();
  if (!t || t->width <= 0 || t->height <= 0) return false;
  out.texture = t.get();
  out.region = {0, 0, t->width, t->height};
  out.smoothing = smoothing;
  return true;
}
