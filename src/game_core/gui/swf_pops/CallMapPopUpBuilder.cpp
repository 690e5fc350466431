/*
 * Draws the current room's tag cells into a small picture and opens it in a pop-up, all within the
 * constructor. A first pass over the tags finds the bounds, from which the scale and the picture
 * size follow. A second pass paints, and the round is paused only once the picture is ready.
 */
#include "game_core/gui/swf_pops/CallMapPopUpBuilder.h"

#include <algorithm>

#include "Game.h"
#include "amap/Map.h"
#include "amap/Tags.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/gui/swf_pops/PicturePop.h"
#include "sys/ScreenGame.h"

namespace {
// Rounds down for b above 0: FloorDiv(-1, 4) is -1, where plain division gives 0 and would pull a
// cell left of the bounds into the first column.
long long FloorDiv(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
}  // namespace

CallMapPopUpBuilder::CallMapPopUpBuilder(const OnS* object) {
  GrubwickTheGame* g = Game::g;
  Logic* logic = Logic::Now();
  if (!logic || logic->Ending() || !g->map || !g->map->room || !IngamePopMenu::CanShow()) return;
  const Room& room = *g->map->room;
  room.ShowMapTags([&](int, int cx, int cy) {
    min_x = std::min(min_x, cx);
    min_y = std::min(min_y, cy);
    max_x = std::max(max_x, cx);
    max_y = std::max(max_y, cy);
  });
  if (max_x < min_x) return;
  // Widened before the subtraction, since the distance between two far int cells can overflow an
  // int.
  const long long span = std::max(static_cast<long long>(max_x) - min_x, static_cast<long long>(max_y) - min_y) + 1;
  const long long inner = MOST - 2 * MARGIN;
  // Rounds up: a span of 5000 cells over 2044 inner pixels gives (5000 + 2043) / 2044 = 3 cells
  // per pixel.
  cells_per_pixel = int((span + inner - 1) / inner);
  const long long k = cells_per_pixel;
  const long long w = (static_cast<long long>(max_x) - min_x) / k + 1 + 2 * MARGIN;
  const long long h = (static_cast<long long>(max_y) - min_y) / k + 1 + 2 * MARGIN;
  map = std::make_shared<Picture>(int(w), int(h), 0xFF000000u | BACKGROUND);
  auto dot = [&](long long cx, long long cy, uint32_t c) {
    const long long px = FloorDiv(cx - min_x, k) + MARGIN, py = FloorDiv(cy - min_y, k) + MARGIN;
    if (px >= 0 && py >= 0 && px < w && py < h) map->SetPixel32(int(px), int(py), 0xFF000000u | c);
  };
  room.ShowMapTags([&](int tag, int cx, int cy) {
    if (tag == Tags::WALL || tag == Tags::BRIDGE) dot(cx, cy, WALL);
    if (tag == Tags::LADDER) dot(cx, cy, LADDER);
  });
  // Later dots overwrite earlier ones, so doors cover walls and ladders, and the object's mark
  // covers all.
  for (const TriggerPtr& t : room.triggers)
    if (t && t->on_action.find("map goto") != std::string::npos)
      dot(Map::GetMapCord(t->center_x), Map::GetMapCord(t->center_y), DOOR);
  if (object) dot(Map::GetMapCord(object->x), Map::GetMapCord(object->y), MARK);
  logic->Pause(true);
  IngamePopMenu::Show(std::make_shared<PicturePop>(map, Game::screen ? 0.9 * Game::screen->gui_height : 0));
}
