/*
 * Looks a name up in the current atlas and tiles its region over the given area. On a missing name
 * the texture stays null, which callers can test.
 */
#include "game_core/screen/TiledPixmage.h"

#include "sys/Sys.h"
#include "sys/TextureAtlas.h"

TiledPixmage::TiledPixmage(const std::string& texture_name, double width, double height)
    : TiledImage(nullptr, width, height) {
  const TextureAtlas* atlas = TextureAtlas::Current();
  const TextureAtlas::Region* r = atlas ? atlas->Find(texture_name) : nullptr;
  if (!r) {
    Sys::Out("PIXMAGE no texture such as " + texture_name, "Pixmage", true);
    return;
  }
  texture = atlas->TextureOf(*r);
  region = r->rect;
}
