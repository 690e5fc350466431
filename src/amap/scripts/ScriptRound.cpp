/*
 * Finds the parts of the running round for script commands and answers questions about objects and
 * points. Lookups go link by link, from game to map to room or from logic to player, and give null
 * once a link is missing. The casts test on_type first, and InCurrentRoom builds on them to choose
 * the list or cell to search.
 */
#include "amap/scripts/ScriptRound.h"

#include <algorithm>

#include "Game.h"
#include "amap/Map.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "platform/physics/PhysBody.h"

GrubwickTheGame* ScriptRound::Round() {
  GrubwickTheGame* g = Game::g;
  return g && g->map ? g : nullptr;
}

Logic* ScriptRound::L() { return Logic::Now(); }

Room* ScriptRound::CurrentRoom() {
  GrubwickTheGame* g = Round();
  return g ? g->map->room.get() : nullptr;
}

PlayerLogic* ScriptRound::Player() {
  Logic* l = L();
  return l ? l->player_logic.get() : nullptr;
}

std::shared_ptr<Unit> ScriptRound::MainUnit() {
  PlayerLogic* p = Player();
  return p ? p->mainunit : nullptr;
}

std::shared_ptr<Unit> ScriptRound::AsUnit(const std::shared_ptr<OnS>& o) {
  return o && o->on_type == OnS::UNIT ? std::dynamic_pointer_cast<Unit>(o) : nullptr;
}

std::shared_ptr<Trigger> ScriptRound::AsTrigger(const std::shared_ptr<OnS>& o) {
  return o && o->on_type == OnS::TRIGGER ? std::dynamic_pointer_cast<Trigger>(o) : nullptr;
}

std::shared_ptr<MapBit> ScriptRound::AsTile(const std::shared_ptr<OnS>& o) {
  return o && o->on_type == OnS::MB ? std::dynamic_pointer_cast<MapBit>(o) : nullptr;
}

MapPoint ScriptRound::PixelPoint(const OnS& o) {
  // Tile coordinates count cells of 16 pixels, and 8 more reaches the middle: cell 3, 4 gives 56,
  // 72.
  if (o.on_type == OnS::MB) return {o.x * 16 + 8, o.y * 16 + 8};
  return {o.x, o.y};
}

MapPoint ScriptRound::BodyPoint(const OnS& o) {
  if (o.f_body) {
    PhysVec p = o.f_body->Position();
    return {p.x, p.y};
  }
  return {o.x, o.y};
}

namespace {
template <class T>
bool Holds(const std::vector<std::shared_ptr<T>>& list, const OnS* o) {
  return std::any_of(list.begin(), list.end(), [o](const std::shared_ptr<T>& x) { return x.get() == o; });
}
}  // namespace

bool ScriptRound::InCurrentRoom(const std::shared_ptr<OnS>& o) {
  Room* room = CurrentRoom();
  if (!room || !o) return false;
  if (AsUnit(o)) return Holds(room->units, o.get());
  if (AsTrigger(o)) return Holds(room->triggers, o.get());
  // Compares with the tile now in that cell and layer, so one that was replaced counts as gone.
  if (auto mb = AsTile(o)) return room->Tile(int(mb->x), int(mb->y), mb->z) == mb;
  if (o->on_type == OnS::LIGHT) return Holds(room->lights, o.get());
  return false;
}

bool ScriptRound::Inside(const MapRect& r, double x, double y) {
  // Half-open edges put a point on a shared border into one rectangle: x 32 is outside 0 to 32 but
  // inside 32 to 64.
  return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
}
