#include "game_core/gui/swf_pops/CallMapPopUpBuilder.h"

#include <algorithm>
#include <climits>

#include "Game.h"
#include "amap/Map.h"
#include "amap/Tags.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/gui/swf_pops/PicturePop.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"

CallMapPopUpBuilder::CallMapPopUpBuilder(const OnS* object) {
  GrubwickTheGame* g = Game::g;
  if (!g || !g->logic || g->logic->Ending() || !g->map || !g->map->room || !IngamePopMenu::CanShow()) return;
  const Room& room = *g->map->room;
  long long lx = LLONG_MAX, ly = LLONG_MAX, hx = LLONG_MIN, hy = LLONG_MIN;
  room.ShowMapTags([&](int, int x, int y) {
    lx = std::min<long long>(lx, x);
    ly = std::min<long long>(ly, y);
    hx = std::max<long long>(hx, x);
    hy = std::max<long long>(hy, y);
  });
  if (hx < lx) return;
  const long long w = hx - lx + 1 + 2 * MARGIN, h = hy - ly + 1 + 2 * MARGIN;
  if (w > MOST || h > MOST) {
    Sys::Out("The room is too large for a map", "CallMapPopUpBuilder");
    return;
  }
  map = std::make_shared<Picture>(int(w), int(h), 0xFF000000u | BACKGROUND);
  auto dot = [&](long long cx, long long cy, uint32_t c) {
    long long px = cx - lx + MARGIN, py = cy - ly + MARGIN;
    if (px >= 0 && py >= 0 && px < w && py < h) map->SetPixel32(int(px), int(py), 0xFF000000u | c);
  };
  room.ShowMapTags([&](int tag, int x, int y) {
    if (tag == Tags::WALL || tag == Tags::BRIDGE) dot(x, y, WALL);
    if (tag == Tags::LADDER) dot(x, y, LADDER);
  });
  for (const TriggerPtr& t : room.triggers)
    if (t && t->on_action.find("map goto") != std::string::npos)
      dot(Map::GetMapCord(t->center_x), Map::GetMapCord(t->center_y), DOOR);
  if (object) dot(Map::GetMapCord(object->x), Map::GetMapCord(object->y), MARK);
  g->logic->Pause(true);
  IngamePopMenu::Show(std::make_shared<PicturePop>(map, Game::screen ? 0.9 * Game::screen->gui_height : 0));
}
