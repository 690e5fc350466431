/*
 * Finds a picture's texture in the standing editor's table and makes it on the first request.
 */
#include "map_editor/gui/field/PictureTextures.h"

#include "Game.h"
#include "map_editor/MapEditor.h"

TexturePtr PictureTextures::Of(const PicturePtr& picture) {
  if (!picture) return nullptr;
  MapEditor* editor = Game::editor;
  if (!editor) return Texture::FromPicture(picture);
  // The lookup adds an empty slot for a new picture, and the reference lets the next lines fill
  // it.
  TexturePtr& slot = editor->pictures.table_[picture.get()];
  if (!slot) slot = Texture::FromPicture(picture);
  return slot;
}

std::shared_ptr<Image> PictureTextures::ImageOf(const PicturePtr& picture, double x, double y) {
  auto img = std::make_shared<Image>();
  if (TexturePtr t = Of(picture)) img->SetTexture(t);
  img->x = x;
  img->y = y;
  return img;
}
