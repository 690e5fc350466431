/*
 * Paints a room's tiles into a picture and writes it to a chosen path. PictureOf first collects
 * the tiles and their lowest positions, then measures their span, since the picture's size must be
 * known before painting. Write supplies the editor's current room and turns a null picture into a
 * message.
 */
#include "map_editor/devdev/SaveToPngDesti.h"

#include <algorithm>
#include <vector>

#include "Game.h"
#include "amap/Map.h"
#include "map_editor/MapEditor.h"
#include "map_editor/devdev/BitColorsDictionary.h"
#include "map_editor/gui/assets/PathPopUp.h"
#include "sys/SavePng.h"
#include "sys/Sys.h"
#include "sys/dev/DevKit.h"

namespace {
constexpr const char* kSender = "SaveToPngDesti";
}

SaveToPngDesti::SaveToPngDesti() {
  if (!DevKit::On(kSender)) return;
  PathPopUp::Open("Save map to...", PathPopUp::SAVE, [](const std::vector<std::string>& paths) { Write(paths.front()); },
                  {}, "map.png");
}

PicturePtr SaveToPngDesti::PictureOf(const Room& room) {
  struct Cell {
    int x, y;
    std::string bit;
  };
  std::vector<Cell> cells;
  // Both start at 0, so tiles from column 5 on keep five blank columns before them, while a tile
  // at -3 shifts everything right by 3.
  long long min_x = 0, min_y = 0;
  Map::ForEachMapBitInField(
      [&](const MapBitPtr& t) {
        if (!t || !t->bit || (t->z != Map::LAYER_MB_DECO_0 && t->z != Map::LAYER_MB_SOLID)) return;
        cells.push_back({int(t->x), int(t->y), t->bit->name});
        min_x = std::min(min_x, (long long)t->x);
        min_y = std::min(min_y, (long long)t->y);
      },
      room.field);
  long long max_c = 0, max_r = 0;
  for (const Cell& c : cells) {
    max_c = std::max(max_c, c.x - min_x);
    max_r = std::max(max_r, c.y - min_y);
  }
  // The maxima are indexes: a last column of 9 means 10 columns and a spare one, 11 in all. The
  // test runs on long long values, before the casts to int. A room without tiles gives 2 x 2.
  if (max_c + 2 > MAX_SIDE || max_r + 2 > MAX_SIDE) return nullptr;
  BitColorsDictionary palette(true);
  auto pic = std::make_shared<Picture>(int(max_c + 2), int(max_r + 2), 0xFF000000u | BitColorsDictionary::EMPTY);
  // Layer 0's tiles come first in the walk, so layer 4's win a shared cell.
  for (const Cell& c : cells)
    pic->SetPixel32(int(c.x - min_x), int(c.y - min_y), 0xFF000000u | (palette.GetColorByBitname(c.bit) & 0xFFFFFF));
  return pic;
}

bool SaveToPngDesti::Write(const std::string& path) {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->map || !ed->map->room) return false;
  PicturePtr pic = PictureOf(*ed->map->room);
  if (!pic) {
    Sys::Out("Not saved: the room's tiles span more than " + std::to_string(MAX_SIDE) + " cells a side", kSender);
    return false;
  }
  SavePng(path, *pic);
  return true;
}
