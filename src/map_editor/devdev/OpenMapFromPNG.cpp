/*
 * Turns a picked picture into tiles of the open map. The constructor asks for a path, and its
 * callback hands the first one to Read. Read checks the editor, the picture and its size before it
 * changes a tile, so a refusal leaves the map as it was.
 */
#include "map_editor/devdev/OpenMapFromPNG.h"

#include "Game.h"
#include "amap/Map.h"
#include "map_editor/MapEditor.h"
#include "map_editor/devdev/BitColorsDictionary.h"
#include "map_editor/gui/assets/PathPopUp.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/dev/DevKit.h"

namespace {
constexpr const char* kSender = "OpenMapFromPNG";
}

OpenMapFromPNG::OpenMapFromPNG() {
  if (!DevKit::On(kSender)) return;
  PathPopUp::Open("Chose map", PathPopUp::OPEN, [](const std::vector<std::string>& paths) { Read(paths.front()); },
                  {"image", "png"});
}

bool OpenMapFromPNG::Read(const std::string& path) {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->map || !Sys::disk) return false;
  BitColorsDictionary palette;
  PicturePtr pic = Sys::disk->OpenPng(path);
  if (!pic || pic->Empty()) {
    Sys::Out("Not a picture: " + path, kSender);
    return false;
  }
  // A side of 1024 pixels still passes; 1025 is refused.
  if (pic->width > MAX_SIDE || pic->height > MAX_SIDE) {
    Sys::Out("Not read: the picture is " + std::to_string(pic->width) + " x " + std::to_string(pic->height) +
                 " and a room holds at most " + std::to_string(MAX_SIDE) + " x " + std::to_string(MAX_SIDE) + " tiles: " +
                 path,
             kSender);
    return false;
  }
  Map& map = *ed->map;
  int placed = 0;
  for (int x = 0; x < pic->width; ++x)
    for (int y = 0; y < pic->height; ++y) {
      // The mask drops the alpha byte before the lookup: 0xFF00FF00 is looked up as 0x00FF00, so
      // transparency does not affect which bit is found.
      BitPtr bit = palette.GetBitByColor(pic->GetPixel32(x, y) & 0xFFFFFF);
      if (!bit) continue;
      map.SwitchMapBit(x, y, bit->solid ? Map::LAYER_MB_SOLID : Map::LAYER_MB_DECO_0, 0, 1, bit);
      ++placed;
    }
  Sys::Out("Tiles read from " + path + ": " + std::to_string(placed), kSender);
  return true;
}
