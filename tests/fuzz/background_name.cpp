// A room's background name comes from the map file: any name must build a parallax background whose
// regions stay inside the background's own picture, and give the editor's layered background pieces
// inside its picture, without a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "amap/Room.h"
#include "game_core/screen/backs/BckBSSGpu.h"
#include "map_editor/gui/field/backs/BckBBS.h"
#include "platform/display/TiledImage.h"
#include "sys/AtlasPacker.h"
#include "sys/Sys.h"
#include "sys/TextureAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    Sys::log_sink = [](const std::string&) {};
    return true;
  }();
  (void)ready;
  std::string name = "$bbs_" + std::string(reinterpret_cast<const char*>(data), size);
  // A fresh atlas each run: the background adds its regions to it.
  AtlasPacker packer(256);
  packer.DrawObjects({{"bcg" + name, std::make_shared<Picture>(40, 30, 0xFF102030u)},
                      {"neighbour", std::make_shared<Picture>(40, 30, 0xFFFFFFFFu)}});
  TextureAtlas::global = TextureAtlas::FromPacker(packer);
  // A name the atlas description cannot hold (control characters) has no picture: the background must
  // still build, empty.
  const TextureAtlas::Region* found = TextureAtlas::global->Find("bcg" + name);
  const TextureAtlas::Region whole = found ? *found : TextureAtlas::Region{0, {0, 0, 0, 0}};
  Room room;
  room.back_speed = 3;
  BckBSSGpu back(name, -16, &room);
  back.maxY(100);
  back.Camera(-12345.5, 99.25);
  for (const char* part : {"b1", "b2", "sky"}) {
    const TextureAtlas::Region* r = TextureAtlas::global->Find("bcg" + name + part);
    if (!r) continue;
    if (!found) __builtin_trap();  // a region cut from a picture that is not there
    const IntRect& a = r->rect;
    const IntRect& b = whole.rect;
    if (a.x < b.x || a.y < b.y || a.x + a.width > b.x + b.width || a.y + a.height > b.y + b.height) __builtin_trap();
  }
  TextureAtlas::global.reset();
  for (const IntRect& r : BckBBS::Pieces(name, 40, 30))
    if (r.x < 0 || r.y < 0 || r.width < 0 || r.height < 0 || r.x + r.width > 40 || r.y + r.height > 30) __builtin_trap();
  return 0;
}
