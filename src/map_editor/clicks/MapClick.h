#pragma once
#include "platform/display/DisplayObject.h"

// One finished gesture of the click field turned into an edit of the map. The pixel rectangle (screen
// pixels from the screen's top-left, where the view's top-left room pixel is drawn; width and height 0
// for a click without drag) becomes the room rectangle, the tile rectangle (tiles from the view's
// top-left tile, at least 1 by 1) the map tile rectangle, and the room rectangle's centre the click point.
// Then by the tool and the section: the click-and-play tool starts a test round at the point; otherwise
// "bits" places tiles (BitClick), "units", "lights" and "triggers" edit their objects (UnitClick,
// LightClick, TriggerClicker) and "rooms" links a door, any other section does nothing. The whole work is
// in the constructor.
class MapClick {
 public:
  MapClick(const Rect2& pixels, const Rect2& tiles);

  Rect2 room;       // room pixels, each value rounded to 2 decimals
  Rect2 map_tiles;  // map tiles
  Point2 point;     // the room rectangle's centre, rounded to 1 decimal

  // The room rectangle of a pixel rectangle, for a view whose top-left room pixel is (vx, vy) at a zoom.
  static Rect2 RoomRect(const Rect2& pixels, double zoom, double vx, double vy);
  static Point2 ClickPoint(const Rect2& room);
  // The text of a door's action: "map goto " room, x and y (numbers in their shortest form).
  static std::string GoTo(const std::string& room, double x, double y);

 private:
  // The selected trigger leads to the click point (the door tools); with "door2way" a trigger at the
  // click leads back to the selected trigger's centre in the room where it was picked.
  void DoorLink();
};
