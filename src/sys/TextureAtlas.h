#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>


#include "platform/display/DisplayObject.h"

namespace pugi {
class xml_document;
}

class AtlasPacker;
class TextureAtlas;
using TextureAtlasPtr = std::shared_ptr<TextureAtlas>;

// A texture atlas of the GPU layer: one texture per page and the named regions of the atlas XML.
class TextureAtlas {
 public:
  struct Region {
    int page = 0;
    IntRect rect;
  };
  std::vector<TexturePtr> textures;
  std::map<std::string, Region> regions;

  // Regions that lie outside their page are left out.
  TextureAtlas(const std::vector<PicturePtr>& pages, const pugi::xml_document& xml);
  // Draws the packer's pages, then reads its XML (which disposes the packed pictures).
  static TextureAtlasPtr FromPacker(AtlasPacker& packer);

  const Region* Find(const std::string& name) const;
  TexturePtr TextureOf(const Region& r) const;
  // The number of regions whose names start with the prefix.
  int CountPrefix(const std::string& prefix) const;
  void Dispose();

  // The atlas that atlas images read: `atlas` of the running GpuStage when it holds one, else `global`
  // (GPU-layer work without the system started: tools and tests).
  static TextureAtlasPtr global;
  static TextureAtlas* Current();
};
