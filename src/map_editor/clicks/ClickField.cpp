/*
 * Follows one pointer drag at a time and reports it as a pixel rectangle and a tile rectangle. The
 * press fixes the start point and tile size, moves recompute and draw both rectangles, and the
 * release recomputes them once more and passes them to the editor's map_click joint. Every ending
 * goes through Cancel, whether or not a click is sent. The handlers are attached only while the
 * field is on the stage.
 */
#include "map_editor/clicks/ClickField.h"

#include <cmath>

#include "Game.h"
#include "amap/Map.h"
#include "map_editor/MapEditor.h"
#include "menu/elements/FilledRect.h"
#include "sys/Display.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"

namespace {
double EditorScale() { return Game::screen ? Game::screen->editor_scale : 1; }
}  // namespace

void ClickField::Rects(int sx, int sy, double px, double py, int tile, Rect2* pixels, Rect2* tiles) {
  const double x0 = std::min<double>(sx, px), y0 = std::min<double>(sy, py);
  *pixels = Rect2{x0, y0, std::fabs(px - sx), std::fabs(py - sy)};
  const double t = tile > 0 ? tile : 16;
  // With 16-pixel tiles, a drag from (40, 20) to (10, 50) gives pixels 10, 20, 30 x 30. Its cells
  // run from column 0 to 2 and row 1 to 3, so the tile rectangle is 0, 1, 3 x 3. Both end cells
  // count, hence the + 1, and a click without movement covers one tile.
  const double cx0 = std::floor(x0 / t), cy0 = std::floor(y0 / t);
  const double cx1 = std::floor((x0 + pixels->width) / t), cy1 = std::floor((y0 + pixels->height) / t);
  *tiles = Rect2{cx0, cy0, cx1 - cx0 + 1, cy1 - cy0 + 1};
}

ClickField::ClickField() {
  const double es = EditorScale();
  scale_x = scale_y = 1 / es;
  const int sw = Sys::screen ? Sys::screen->width : 0, sh = Sys::screen ? Sys::screen->hight : 0;
  sqr = std::make_shared<FilledRect>(std::max(0, sw - 10), std::max(0, sh - 10), 0, 0);
  AddChild(sqr);
  reckeep = std::make_shared<Sprite>();
  reckeep->touchable = false;
  AddChild(reckeep);
  // The target test keeps a child's arrival or removal, such as the shapes that Draw swaps, from
  // counting as the field's own.
  On(EventType::ADDED_TO_STAGE, [this](DisplayEvent& e) {
    if (e.target == this) Listen(true);
  });
  On(EventType::REMOVED_FROM_STAGE, [this](DisplayEvent& e) {
    if (e.target != this) return;
    Listen(false);
    Cancel();
  });
}

ClickField::~ClickField() = default;

void ClickField::Listen(bool on) {
  // Attaching twice would overwrite the stored ids, and the first set of handlers could no longer
  // be removed.
  if (on == listening_) return;
  listening_ = on;
  if (!on) {
    for (int id : ids_) Off(id);
    sqr->OffAll();
    return;
  }
  ids_[0] = On(EventType::MOUSE_DOWN, [this](DisplayEvent& e) {
    if (mouseDown) return Cancel();  // a second press
    Begin(e.stage_x, e.stage_y);
  });
  ids_[1] = On(EventType::MOUSE_MOVE, [this](DisplayEvent& e) {
    if (mouseDown) Drag(e.stage_x, e.stage_y);
  });
  ids_[2] = On(EventType::CLICK, [this](DisplayEvent& e) {
    if (mouseDown) Finish(e.stage_x, e.stage_y);
  });
  ids_[3] = On(EventType::RIGHT_CLICK, [this](DisplayEvent& e) {
    if (mouseDown) Finish(e.stage_x, e.stage_y);
  });
  ids_[4] = On(EventType::MOUSE_OUT, [this](DisplayEvent&) {
    if (mouseDown) Cancel();
  });
  // The release outside goes to the object the press hit, the catcher.
  sqr->On(EventType::RELEASE_OUTSIDE, [this](DisplayEvent& e) {
    if (mouseDown) Finish(e.stage_x, e.stage_y);
  });
}

void ClickField::Begin(double px, double py) {
  mouseDown = true;
  start_x = int(std::floor(px));
  start_y = int(std::floor(py));
  MapEditor* ed = Game::editor;
  const double zoom = ed && ed->map && ed->map->room ? ed->map->room->scale : 1;
  // Rounds to the nearest whole pixel: zoom 0.7 gives 11.2, so 11. The size then holds for the
  // whole drag.
  bit = int(std::floor(16 * zoom + 0.5));
  Rects(start_x, start_y, start_x, start_y, bit, &rec, &rec_m);
}

void ClickField::Drag(double px, double py) {
  Rects(start_x, start_y, px, py, bit, &rec, &rec_m);
  Draw();
}

void ClickField::Finish(double px, double py) {
  Rects(start_x, start_y, px, py, bit, &rec, &rec_m);
  // The drag ends before the click is sent, so a later event of the same gesture cannot send it
  // twice. Cancel leaves both rectangles as they are.
  Cancel();
  MapEditor* ed = Game::editor;
  if (ed && ed->joints.map_click) {
    auto keep = weak_from_this().lock();  // the click may rebuild the GUI that holds the field
    // A copy, so that the function being run survives if the click replaces the joint.
    auto send = ed->joints.map_click;
    send(rec, rec_m);
  }
}

void ClickField::Cancel() {
  mouseDown = false;
  reckeep->RemoveChildren();
}

void ClickField::Draw() {
  reckeep->RemoveChildren();
  const double es = EditorScale();
  auto tiles = std::make_shared<Shape>();
  tiles->DrawRect(rec_m.x * bit, rec_m.y * bit, rec_m.width * bit, rec_m.height * bit, 0, 0xFF000000u, es / 2);
  auto pixels = std::make_shared<Shape>();
  pixels->DrawRect(rec.x, rec.y, rec.width, rec.height, 0, 0xFFFFFFFFu, es);
  reckeep->AddChild(tiles);
  reckeep->AddChild(pixels);
}
