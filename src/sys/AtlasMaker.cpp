/*
 * Gathers named pictures for an atlas, taking bitmaps as they are and drawing other display
 * objects into new pictures, and lays out the packed result as one sprite.
 */
#include "sys/AtlasMaker.h"

#include "sys/Sys.h"

void AtlasMaker::DrawObjects(const std::map<std::string, DisplayObjectPtr>& table) {
  for (const auto& [key, obj] : table) {
    auto* bmp = dynamic_cast<Bitmap*>(obj.get());
    if (!bmp || !bmp->picture) {
      Sys::Out("*** CANT FINDE TEXTURRE: " + key, "AtlasMaker");
      continue;
    }
    DrawBitmapData(bmp->picture, key);
  }
}

void AtlasMaker::DrawFromDisplayObject(DisplayObject& object) {
  int w = int(object.Width()), h = int(object.Height());
  // An object without area still gets an entry under its name, with an empty picture.
  if (w <= 0 || h <= 0) {
    DrawBitmapData(std::make_shared<Picture>(), object.name);
    return;
  }
  Matrix2 identity;
  DrawBitmapData(DrawToPicture(object, w, h, &identity), object.name);
}

void AtlasMaker::DrawFromDisplayObjectsVector(const std::vector<DisplayObjectPtr>& objects) {
  for (const DisplayObjectPtr& o : objects)
    if (o) DrawFromDisplayObject(*o);
}

SpritePtr AtlasMaker::Keeper() {
  // Packing comes first because the page heights and entry positions are read below.
  Pack();
  auto sprite = std::make_shared<Sprite>();
  std::vector<int> page_top(pages.size(), 0);
  // Pages are stacked downward: after a page 512 high, with a padding of 2, the next starts at
  // 514.
  for (size_t p = 1; p < pages.size(); ++p) page_top[p] = page_top[p - 1] + pages[p - 1].height + padding;
  for (const Entry& e : entries) {
    auto bmp = std::make_shared<Bitmap>(e.picture);
    bmp->name = e.name;
    bmp->x = e.x;
    bmp->y = e.y + page_top[size_t(e.page)];
    sprite->AddChild(bmp);
  }
  return sprite;
}
