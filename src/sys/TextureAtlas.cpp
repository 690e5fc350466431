/*
 * Turns atlas pages and their XML into textures plus a name-to-rectangle map that drawing code
 * looks up. The constructor uploads the pages first, because each region is checked against the
 * size of its page's texture. A lookup then takes two steps: Find gives the region, and TextureOf
 * gives the texture for its page.
 */
#include "sys/TextureAtlas.h"

#include <pugixml.hpp>

#include "sys/AtlasPacker.h"
#include "sys/Display.h"
#include "sys/GpuStage.h"
#include "sys/Sys.h"

TextureAtlasPtr TextureAtlas::global;

TextureAtlas* TextureAtlas::Current() {
  // The caller gets a plain pointer that does not keep the atlas alive.
  if (Sys::screen && Sys::screen->str && Sys::screen->str->atlas) return Sys::screen->str->atlas.get();
  return global.get();
}

TextureAtlas::TextureAtlas(const std::vector<PicturePtr>& pages, const pugi::xml_document& xml) {
  // A null page still takes a slot, so the page numbers in the XML keep matching.
  for (const PicturePtr& p : pages) textures.push_back(p ? Texture::FromPicture(p, false) : nullptr);
  for (pugi::xml_node n : xml.child("TextureAtlas").children("SubTexture")) {
    Region r;
    r.page = n.attribute("page").as_int(0);
    r.rect = {n.attribute("x").as_int(), n.attribute("y").as_int(), n.attribute("width").as_int(),
              n.attribute("height").as_int()};
    if (r.page < 0 || size_t(r.page) >= textures.size() || !textures[size_t(r.page)]) continue;
    const Texture& t = *textures[size_t(r.page)];
    // The sums are made in 64 bits so that a huge x plus width cannot overflow and pass the check.
    if (r.rect.x < 0 || r.rect.y < 0 || r.rect.width < 0 || r.rect.height < 0 ||
        int64_t(r.rect.x) + r.rect.width > t.width || int64_t(r.rect.y) + r.rect.height > t.height)
      continue;
    // A repeated name replaces the earlier region.
    regions[n.attribute("name").as_string()] = r;
  }
}

TextureAtlasPtr TextureAtlas::FromPacker(AtlasPacker& packer) {
  std::vector<PicturePtr> pages = packer.BitmapPages();
  auto doc = packer.xml();
  return std::make_shared<TextureAtlas>(pages, *doc);
}

const TextureAtlas::Region* TextureAtlas::Find(const std::string& name) const {
  auto it = regions.find(name);
  return it == regions.end() ? nullptr : &it->second;
}

TexturePtr TextureAtlas::TextureOf(const Region& r) const {
  return r.page >= 0 && size_t(r.page) < textures.size() ? textures[size_t(r.page)] : nullptr;
}

int TextureAtlas::CountPrefix(const std::string& prefix) const {
  int n = 0;
  // The map is sorted, so matching names are adjacent: among "a0", "a1", "a10" and "b", prefix
  // "a1" counts 2.
  for (auto it = regions.lower_bound(prefix); it != regions.end() && it->first.compare(0, prefix.size(), prefix) == 0;
       ++it)
    ++n;
  return n;
}

void TextureAtlas::Dispose() {
  for (TexturePtr& t : textures)
    if (t) t->Dispose();
}
