/*
 * Keeps a texture's size in step with its picture, raises a version count on Update and Dispose,
 * and releases the native handle through an optional hook.
 */
#include "platform/display/DisplayObject.h"

void (*Texture::release_native)(Texture*) = nullptr;

TexturePtr Texture::FromPicture(const Picture& pic, bool smoothing) { return FromPicture(pic.Clone(), smoothing); }

TexturePtr Texture::FromPicture(PicturePtr pic, bool smoothing) {
  auto t = std::make_shared<Texture>();
  t->picture = pic ? std::move(pic) : std::make_shared<Picture>();
  t->width = t->picture->width;
  t->height = t->picture->height;
  t->smoothing = smoothing;
  return t;
}

void Texture::Update(const Picture& pic) {
  // Passing the texture's own picture skips the copy but still refreshes the size and version.
  if (picture && picture.get() != &pic)
    *picture = pic;
  else if (!picture)
    picture = pic.Clone();
  width = picture->width;
  height = picture->height;
  ++version;
}

void Texture::Dispose() {
  if (native && release_native) release_native(this);
  native = nullptr;
  native_version = -1;
  // An empty picture instead of null keeps later reads through the pointer valid.
  picture = std::make_shared<Picture>();
  width = height = 0;
  ++version;
}

Texture::~Texture() {
  if (native && release_native) release_native(this);
}
