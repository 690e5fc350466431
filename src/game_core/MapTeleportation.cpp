#include "game_core/MapTeleportation.h"

#include "Game.h"
#include "amap/Map.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "platform/physics/PhysBody.h"
#include "sys/Sys.h"

MapTeleportation::MapTeleportation(const std::string& room, int x, int y) {
  Sys::Out("Ask for teleportation to: " + room + " " + std::to_string(x) + " " + std::to_string(y), "MapTeleportation");
  GrubwickTheGame* g = Game::g;
  if (!g || !g->map || !g->map->room) return;
  if (room != g->map->room->name) {
    Sys::Out("Try to switch room", "MTP");
    if (g->map->rooms.count(room)) {
      g->SwitchRoom(room, x, y);
    } else {
      Sys::Out("Room " + room + " DNE", "MTP");
    }
    return;
  }
  const PlayerLogic* player = Logic::Of<PlayerLogic>();
  UnitPtr hero = player ? player->mainunit : nullptr;
  if (!hero) return;
  // Only the place changes: velocity, camera and the rest stay; the unit's own numbers follow at once so
  // that the rest of the frame sees the hero where it now is.
  if (hero->f_body) hero->f_body->SetPosition({double(x), double(y)});
  hero->x = x;
  hero->y = y;
}
