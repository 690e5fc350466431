/*
 * Turns a finished gesture from screen coordinates into room and tile coordinates, then hands it
 * to the one action that the tool or the section asks for. The constructor fills room, map_tiles
 * and point before it chooses, because DoorLink reads room and point from the object while the
 * other click classes get their rectangle as an argument. Without an editor, a map and an open
 * room nothing is computed and the three fields keep their defaults.
 */
#include "map_editor/clicks/MapClick.h"

#include <cmath>
#include <memory>

#include "Game.h"
#include "amap/Map.h"
#include "amap/Trigger.h"
#include "map_editor/MapEditor.h"
#include "map_editor/clicks/BitClick.h"
#include "map_editor/clicks/LightClick.h"
#include "map_editor/clicks/TriggerClicker.h"
#include "map_editor/clicks/UnitClick.h"
#include "map_editor/gui/TopBar.h"
#include "map_editor/gui/field/FieldSWF.h"
#include "platform/text/NumText.h"
#include "playerdata/EditorSettings.h"
#include "playerdata/RoundStarter.h"
#include "sys/Wath.h"
#include "sys/cnst/Cursor.h"
#include "sys/cnst/Top.h"

// Divides by the zoom before adding the view's corner, as the corner is already in room pixels:
// screen x 31 at zoom 2 in a view starting at 100 gives 31 / 2 + 100 = 115.5.
Rect2 MapClick::RoomRect(const Rect2& p, double zoom, double vx, double vy) {
  // Written as a negation so that NaN falls back to 1 as well as zero and negative zooms.
  if (!(zoom > 0)) zoom = 1;
  return Rect2{Wath::Round(p.x / zoom + vx, 2), Wath::Round(p.y / zoom + vy, 2), Wath::Round(p.width / zoom, 2),
               Wath::Round(p.height / zoom, 2)};
}

// Works on the rectangle already rounded by RoomRect: x 10 with width 5 gives 12.5.
Point2 MapClick::ClickPoint(const Rect2& r) {
  return Point2{Wath::Round(r.x + r.width / 2, 1), Wath::Round(r.y + r.height / 2, 1)};
}

std::string MapClick::GoTo(const std::string& room_name, double px, double py) {
  return "map goto " + room_name + " " + NumText::Of(px) + " " + NumText::Of(py);
}

MapClick::MapClick(const Rect2& pixels, const Rect2& tiles) {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->map || !ed->map->room) return;
  const Room& rm = *ed->map->room;
  room = RoomRect(pixels, rm.scale, ed->rec_pixels.x, ed->rec_pixels.y);
  map_tiles = Rect2{tiles.x + ed->rec_map.x, tiles.y + ed->rec_map.y, tiles.width, tiles.height};
  point = ClickPoint(room);
  const EditorSettings& rec = MapEditor::Record();
  // Tested before the section, so the play tool works in every section, and the return keeps the
  // same click from editing the map too.
  if (rec.cursor == Cursor::PLAY_FROM_POINT) {
    auto starter = std::make_shared<RoundStarter>(31);
    starter->room = rm.name;
    starter->force_place_point = true;
    starter->x = int(point.x);  // cut, as the descriptor keeps whole numbers
    starter->y = int(point.y);
    ed->Events(Top::PLAY_POINT, starter);
    return;
  }
  const std::string& section = rec.section;
  if (section == Top::BITS) {
    // The braces matter here and below: UnitClick(room); with parentheses would declare a new
    // variable named room instead of running the click.
    BitClick{map_tiles};
  } else if (section == Top::UNITS) {
    UnitClick{room};
  } else if (section == Top::LIGHTS) {
    LightClick{room};
  } else if (section == Top::TRIGGERS) {
    TriggerClicker{room};
  } else if (section == Top::ROOMS) {
    DoorLink();
  }
}

void MapClick::DoorLink() {
  MapEditor* ed = Game::editor;
  // The cast gives null both when nothing is selected and when the selection is no trigger, and
  // then no door is made.
  auto trigger = std::dynamic_pointer_cast<Trigger>(ed->ons);
  // A copy, not a reference: the record's cursor may be set to "add" further down, and the last
  // line still has to know which door tool was used.
  const std::string tool = MapEditor::Record().cursor;
  if (!trigger || (tool != Cursor::DOOR && tool != Cursor::DOOR2WAY)) return;
  RoomPtr here = ed->map->room;
  trigger->on_action = GoTo(here->name, point.x, point.y);
  ed->SetOns(trigger);
  if (tool == Cursor::DOOR2WAY) {
    // A click without drag gives the way back no area: it takes the first door's size, centred on the
    // click, so that it can be reached, selected and removed.
    MapRect area{room.x, room.y, room.width, room.height};
    // For a selected trigger of 40 by 20 and a click at 100, 50 the way back covers 80, 40 with
    // size 40 by 20.
    if (!(area.width > 0 && area.height > 0)) {
      const double w = std::max(1, trigger->width), h = std::max(1, trigger->height);
      area = MapRect{point.x - w / 2, point.y - h / 2, w, h};
    }
    // On whole pixels, as the map file keeps a trigger's corner.
    area.x = std::floor(area.x + 0.5);
    area.y = std::floor(area.y + 0.5);
    // Dividing by 2.0 keeps the half pixel of an odd side: x 10 with width 15 gives 17.5, where
    // whole number division would give 17.
    const double cx = trigger->x + trigger->width / 2.0, cy = trigger->y + trigger->height / 2.0;
    auto back = std::make_shared<Trigger>("on_action=" + GoTo(ed->flush["door2way"], cx, cy), area);
    // A drag thinner than one pixel still has to leave a trigger with an area, since an empty one
    // overlaps no click.
    back->width = std::max(1, back->width);
    back->height = std::max(1, back->height);
    here->triggers.push_back(back);
  }
  if (std::shared_ptr<TopBar> bar = TopBar::Current()) {
    bar->SetSection(Top::SET_TRIGGER);
    bar->SetTool(Cursor::ADD);
  } else {
    // With no top bar to switch, the record is set directly, so the editor ends in the same
    // section and tool either way.
    MapEditor::Record().section = Top::SET_TRIGGER;
    MapEditor::Record().cursor = Cursor::ADD;
  }
  // Only the two-way tool has added a trigger to the room, so only then are the outlines drawn
  // again, and the record decides whether they show.
  if (tool == Cursor::DOOR2WAY && ed->fieldX) ed->fieldX->DrawTriggers(MapEditor::Record().triggers);
}
