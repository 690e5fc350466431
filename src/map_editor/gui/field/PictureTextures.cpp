#include "map_editor/gui/field/PictureTextures.h"

#include "Game.h"
#include "amap/Bit.h"
#include "map_editor/MapEditor.h"

TexturePtr PictureTextures::Of(const PicturePtr& picture) {
  if (!picture) return nullptr;
  MapEditor* editor = Game::editor;
  if (!editor) return Texture::FromPicture(picture);
  TexturePtr& slot = editor->pictures.table_[picture.get()];
  if (!slot) slot = Texture::FromPicture(picture);
  return slot;
}

PicturePtr PictureTextures::BitPicture(int id, int edge, int skin) {
  auto find = [&] {
    auto it = Bit::BitsBitmaps.find(std::to_string(id) + "_" + std::to_string(edge) + "_" + std::to_string(skin));
    return it == Bit::BitsBitmaps.end() ? nullptr : it->second;
  };
  MapEditor* editor = Game::editor;
  if (!editor) return find();
  const uint64_t key = (uint64_t(uint32_t(id)) << 32) | (uint64_t(uint16_t(edge)) << 16) | uint16_t(skin);
  auto [it, added] = editor->pictures.bits_.try_emplace(key);
  if (added) it->second = find();
  return it->second;
}

std::shared_ptr<Image> PictureTextures::ImageOf(const PicturePtr& picture, double x, double y) {
  auto img = std::make_shared<Image>();
  if (TexturePtr t = Of(picture)) img->SetTexture(t);
  img->x = x;
  img->y = y;
  return img;
}
