/*
 * Renders the edited room through the editor's own field view at scale 1 and writes it out as a
 * PNG. The constructor does the whole job: it resets the view, draws tiles and units, measures the
 * result, then either refuses or copies it into a picture. Because the view is shared with the
 * editor, it is cleaned afterwards and the GUI is told to redraw.
 */
#include "map_editor/DrawMapToPng.h"

#include <cmath>
#include <cstdio>

#include "Game.h"
#include "amap/Map.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/EditorGUI.h"
#include "map_editor/gui/field/FieldSWF.h"
#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/Lan.h"
#include "sys/SavePng.h"
#include "sys/Sys.h"
#include "sys/Time.h"

namespace {
constexpr const char* kSender = "Game.DrawMapToPng";
}

bool DrawMapToPng::Fits(int64_t w, int64_t h) {
  // The side limits keep the product far from 64-bit overflow. The byte limit is often the tighter
  // one: 8192 x 8192 passes exactly, 8193 x 8192 does not.
  return w >= 1 && h >= 1 && w <= MAX_SIDE && h <= MAX_SIDE && w * h * 4 <= MAX_BYTES;
}

DrawMapToPng::DrawMapToPng() {
  Sys::Out("Drawing map to PNG file", kSender);
  MapEditor* ed = Game::editor;
  if (!ed) return;
  fs = ed->fieldX;
  Room* room = ed->map ? ed->map->room.get() : nullptr;
  if (fs && room) {
    fs->Init();
    fs->scale_x = fs->scale_y = 1;
    fs->x = fs->y = 0;
    for (int z = 0; z < FieldSWF::LAYERS; ++z)
      room->field.Walk(z, [&](const TileRef& t) { fs->MapBitField(*t.Object(), true); });
    for (const UnitPtr& u : room->units)
      if (u) fs->UnitField(*u, true);
    // The drawing is the layer sprites' pictures; the trigger outlines that Init drew stay out of it.
    const Rect2 b = fs->layers->GetBounds(fs->layers.get());
    // Edges round outwards to keep partly covered pixels: bounds from -3.5 to 10.2 give min_x -4,
    // right 11 and width 15.
    min_x = int(std::floor(b.x));
    min_y = int(std::floor(b.y));
    const double right = std::ceil(b.x + b.width), bottom = std::ceil(b.y + b.height);
    const double w = b.width > 0 ? right - min_x : 0, h = b.height > 0 ? bottom - min_y : 0;
    if (w < 1 || h < 1) {
      Sys::Out("Nothing to draw in room " + room->name + ": no picture made", kSender);
    } else if (!Fits(int64_t(w), int64_t(h))) {
      char size[64];
      std::snprintf(size, sizeof size, "%.0f x %.0f", w, h);
      Sys::Out(std::string("Room ") + room->name + " is too large for one picture (" + size +
                   " pixels): no picture made",
               kSender);
      ed->note = Lan::Go("ed_pic_big");
    } else {
      width = int(w);
      height = int(h);
      Matrix2 m;
      // Moves the drawing's corner to the picture's 0,0; a min_x of -4 shifts everything right by
      // 4.
      m.tx = -min_x;
      m.ty = -min_y;
      PicturePtr picture = DrawToPicture(*fs->layers, width, height, &m, 0x00000000);
      if (picture && Sys::disk) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%.0f", std::floor(Time::MilisecondsUnitTimeStamp()));
        const std::string path = Sys::disk->folder_user + "screenshots/map_" + stamp + ".png";
        SavePng(path, *picture);
        if (FileSystem::IsFile(path)) file = path;
        // Only the size note is taken away; a note about a failed save stays.
        if (ed->note == Lan::Go("ed_pic_big")) ed->note.clear();
      }
    }
    fs->Clean();
  }
  // In every case the editor's view comes back: its zoom, place and content.
  if (ed->gui) ed->gui->Scale(0, true);
}
