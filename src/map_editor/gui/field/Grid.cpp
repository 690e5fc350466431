/*
 * Paints the grid lines into one transparent picture the size of the screen. Build discards the
 * previous picture, derives the spacing from the room's zoom and draws the columns, then the rows.
 * Nothing here follows later changes, so Build must be called again when the zoom, the screen size
 * or the editor scale changes.
 */
#include "map_editor/gui/field/Grid.h"

#include <cmath>

#include "Game.h"
#include "amap/Map.h"
#include "map_editor/MapEditor.h"
#include "sys/Display.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"

Grid::Grid() { touchable = false; }

void Grid::Clean() {
  RemoveChildren();
  lines.reset();
  step = 0;
}

void Grid::Build() {
  Clean();
  const double es = Game::screen ? Game::screen->editor_scale : 1;
  scale_x = scale_y = 1 / es;
  MapEditor* ed = Game::editor;
  if (!ed || !ed->map || !ed->map->room || !Sys::screen) return;
  const int sw = Sys::screen->width, sh = Sys::screen->hight;
  // Rounded to whole pixels: zoom 0.5 gives 8, zoom 0.33 gives 5.28 and so 5.
  step = int(std::floor(16 * ed->map->room->scale + 0.5));
  // A step of 0 must stop here, since the loops below divide by it.
  if (step < 1 || sw < 1 || sh < 1) return;
  constexpr uint32_t kLine = 0x1AFFFFFFu;  // white at opacity 0.1
  auto pic = std::make_shared<Picture>(sw, sh, 0u);
  // k ends at 1, so no line is drawn at 0. With a width of 100 and a step of 16, k starts at 7, x
  // = 112 is skipped, and lines stand at 96 down to 16.
  for (int k = int(std::ceil(double(sw) / step)); k >= 1; --k) {
    const int x = step * k;
    if (x >= sw) continue;
    for (int y = 0; y < sh; ++y) pic->SetPixel32(x, y, kLine);
  }
  for (int k = int(std::ceil(double(sh) / step)); k >= 1; --k) {
    const int y = step * k;
    if (y >= sh) continue;
    // Pixels are set rather than blended, so crossings are no brighter than the lines.
    for (int x = 0; x < sw; ++x) pic->SetPixel32(x, y, kLine);
  }
  lines = std::make_shared<Bitmap>(pic);
  lines->touchable = false;
  AddChild(lines);
}
