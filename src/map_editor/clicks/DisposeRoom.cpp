/*
 * Removes the room being edited and opens "main" with its view reset.
 */
#include "map_editor/clicks/DisposeRoom.h"

#include "Game.h"
#include "amap/Map.h"
#include "map_editor/MapEditor.h"
#include "sys/Sys.h"

DisposeRoom::DisposeRoom() {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->map || !ed->map->room) return;
  Map& map = *ed->map;
  const std::string gone = map.room->name;
  Sys::Out("Dispose room " + gone + " in editor", "Game.ED.DisposeRoom");
  map.rooms.erase(gone);
  // The lookup adds an empty entry when "main" is missing or was the room just erased, and the
  // next line fills it.
  RoomPtr& main = map.rooms["main"];
  if (!main) main = std::make_shared<Room>("main");
  main->x = main->y = 0;
  main->scale = 1;
  ed->OpenRoom("main");
}
