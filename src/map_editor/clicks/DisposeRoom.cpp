#include "map_editor/clicks/DisposeRoom.h"

#include "Game.h"
#include "amap/Map.h"
#include "map_editor/MapEditor.h"
#include "sys/Sys.h"

DisposeRoom::DisposeRoom() {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->map || !ed->map->room) return;
  Map& map = *ed->map;
  const std::string name = map.room->name;
  Sys::Out("Dispose room " + name + " in editor", "Game.ED.DisposeRoom");
  map.rooms.erase(name);
  auto main = map.rooms.find("main");
  if (main != map.rooms.end() && main->second) {
    main->second->x = main->second->y = 0;
    main->second->scale = 1;
  }
  ed->OpenRoom("main");  // makes a new "main" when that was the room removed
}
