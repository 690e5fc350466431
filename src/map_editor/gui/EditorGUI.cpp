/*
 * Keeps the view of the current room consistent: the room holds the centre and the zoom, and the
 * editor's rec_map and rec_pixels are derived from them. Scale sets the size of those rectangles
 * and ends in GoTo, which sets their origin and refreshes the field, the info line and the
 * selection overlay. Build assembles the layers, and Shake takes them down and builds them again.
 */
#include "map_editor/gui/EditorGUI.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "amap/Map.h"
#include "map_editor/MapEditor.h"
#include "map_editor/clicks/ClickField.h"
#include "map_editor/gui/TopBar.h"
#include "map_editor/gui/field/FieldSWF.h"
#include "map_editor/gui/field/Grid.h"
#include "sys/Display.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"
#include "sys/Wath.h"

namespace {
double EditorScale() { return Game::screen ? Game::screen->editor_scale : 1; }
}  // namespace

std::shared_ptr<EditorGUI> EditorGUI::Make() {
  auto gui = std::make_shared<EditorGUI>();
  // Build calls shared_from_this, which needs a shared_ptr that already owns the object, so it
  // cannot run from the constructor.
  gui->Build();
  return gui;
}

double EditorGUI::MinZoom(int sh, bool developer) { return sh / (16.0 * (developer ? 60 : 20)); }

double EditorGUI::MaxZoom(int sh) { return sh / 160.0; }

// At a screen height of 1080 the limits are 1080 / 320 = 3.375 and 1080 / 160 = 6.75; in developer
// mode the lower one is 1.125.
double EditorGUI::LimitZoom(double zoom, int sh, bool developer) {
  return Wath::PerfectPixelScale(std::clamp(zoom, MinZoom(sh, developer), MaxZoom(sh)));
}

void EditorGUI::Build() {
  SwfStage* swf = Sys::screen ? Sys::screen->swf.get() : nullptr;
  if (swf) {
    swf->Clean();
    swf->content->AddChild(shared_from_this());
  }
  scale_x = scale_y = EditorScale();
  clickField = std::make_shared<ClickField>();
  grid = std::make_shared<Grid>();
  topBar = TopBar::Make();
  keep_setter = std::make_shared<Sprite>();
  AddChild(grid);
  AddChild(clickField);
  AddChild(keep_setter);
  AddChild(topBar);
}

void EditorGUI::Clean() {
  if (keep_setter) keep_setter->RemoveFromParent();
  if (clickField) clickField->RemoveFromParent();
  if (topBar) topBar->RemoveFromParent();
  if (grid) grid->Clean();
  // Build makes a new holder, so the overlay of the old one is dropped here; ShakeOns makes
  // another when it finds none.
  ons.reset();
  RemoveFromParent();
}

void EditorGUI::Shake() {
  Clean();
  RemoveChildren();
  Build();
}

void EditorGUI::GoTo(int px, int py, bool add) {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->map || !ed->map->room) return;
  Room& room = *ed->map->room;
  if (add) {
    room.x += px;
    room.y += py;
  } else {
    room.x = px;
    room.y = py;
  }
  // The left edge is a whole tile: a centre at 30 with 25 tiles across gives 17.5, cut to 17.
  ed->rec_map.x = std::floor(room.x - ed->rec_map.width / 2);
  ed->rec_map.y = std::floor(room.y - ed->rec_map.height / 2);
  ed->rec_pixels.x = ed->rec_map.x * 16;
  ed->rec_pixels.y = ed->rec_map.y * 16;
  if (ed->fieldX) ed->fieldX->View();
  if (topBar) topBar->ShakeInfoString();
  ed->MakeSER();
  ShakeOns();
}

void EditorGUI::Scale(double s, bool add) {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->map || !ed->map->room || !Sys::screen) return;
  Room& room = *ed->map->room;
  const int sw = Sys::screen->width, sh = Sys::screen->hight;
  room.scale = LimitZoom(add ? room.scale + s : s, sh, Sys::DEBUG);
  const double w = sw / room.scale, h = sh / room.scale;
  // Rounded up so that a partly visible tile counts: 1080 pixels at zoom 4 show 270 room pixels,
  // 16.875 tiles, taken as 17.
  ed->rec_map = Rect2{0, 0, std::ceil(w / 16), std::ceil(h / 16)};
  ed->rec_pixels = Rect2{0, 0, std::ceil(w), std::ceil(h)};
  if (ed->fieldX) ed->fieldX->scale_x = ed->fieldX->scale_y = room.scale;
  if (grid) grid->Build();
  // The rectangles above start at 0, 0; going to the present centre gives them their origin and
  // redraws.
  GoTo(room.x, room.y);
}

void EditorGUI::ShakeOns() {
  MapEditor* ed = Game::editor;
  if (!ed || !keep_setter) return;
  const double zoom = ed->map && ed->map->room ? ed->map->room->scale : 1;
  const double es = EditorScale();
  // The root is already scaled by es, so the holder adds the rest: at zoom 4 and editor scale 2, k
  // is 2 and a room pixel covers 4 screen pixels.
  const double k = zoom / es;
  keep_setter->scale_x = keep_setter->scale_y = k;
  keep_setter->x = -ed->rec_pixels.x * k;
  keep_setter->y = -ed->rec_pixels.y * k;
  if (ed->ons && ed->joints.overlay) {
    if (!ons) {
      ons = ed->joints.overlay();
      if (ons) keep_setter->AddChild(ons);
    }
    if (ons) {
      ons->Shake();
      // Cancels the holder's k, so the handles keep their size at any zoom while their position
      // follows the room.
      ons->scale_x = ons->scale_y = es / zoom;
    }
    return;
  }
  keep_setter->RemoveChildren();
  ons.reset();
}
