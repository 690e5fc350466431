#include "game_core/MapLogic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Game.h"
#include "amap/Map.h"
#include "amap/Tags.h"
#include "game_core/BridgeChek.h"
#include "parts/weapons/FieldBullet.h"
#include "game_core/Fg.h"
#include "game_core/FieldGuiLogic.h"
#include "game_core/FxLogic.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/SnapshotWalk.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/screen/Field.h"
#include "parts/weapons/Bullet.h"
#include "platform/physics/PhysBody.h"
#include "snd/SounDuck.h"
#include "sys/GuiRandom.h"

namespace {
RoomPtr CurrentRoom() {
  GrubwickTheGame* g = Game::g;
  return g && g->map ? g->map->room : nullptr;
}

// Takes the mark off a tile when its destruction ends, however it ends.
struct DyingMark {
  std::vector<const MapBit*>& list;
  const MapBit* tile;
  DyingMark(std::vector<const MapBit*>& l, const MapBit* t) : list(l), tile(t) { list.push_back(tile); }
  ~DyingMark() { list.erase(std::remove(list.begin(), list.end(), tile), list.end()); }
  DyingMark(const DyingMark&) = delete;
  DyingMark& operator=(const DyingMark&) = delete;
};
}  // namespace

bool MapLogic::Dying(const MapBit& tile) const { return std::find(dying_.begin(), dying_.end(), &tile) != dying_.end(); }

void MapLogic::Unfire(const MapBit& tile) {
  firedmapbits.erase(std::remove_if(firedmapbits.begin(), firedmapbits.end(),
                                    [&tile](const MapBitPtr& mb) { return mb.get() == &tile; }),
                     firedmapbits.end());
}

void MapLogic::Frame() {
  RoomPtr room = CurrentRoom();
  if (!room) return;
  if (!room->waypoints.empty()) WaypointStep(*room);
  // A destroyed tile's script may switch rooms or restart the round: the walk then ends.
  Map* map = Game::g->map.get();
  auto live = [this, map]() -> const std::vector<MapBitPtr>* {
    Logic* l = Logic::Now();
    bool same = Game::g && Game::g->map.get() == map && l && l->map_logic.get() == this;
    return same ? &firedmapbits : nullptr;
  };
  SnapshotWalk<MapBit>(
      live,
      [this](const MapBitPtr& mb) {
        if (!mb->f_body || mb->infire <= 0) {
          Unfire(*mb);
          return;
        }
        if (FxLogic* fx = Logic::Of<FxLogic>()) fx->OnsInsFire(*mb);
        mb->infire -= Gh::DELTA;
        if (mb->hp_basic != 0) {
          mb->hp -= BURN_DAMAGE * Gh::MULT;
          if (mb->hp <= 0) KillMapBit(mb, true);
        }
      },
      /*backwards=*/true);
}

void MapLogic::WaypointStep(Room& room) {
  Logic* l = Logic::Now();
  FieldGuiLogic* gui = l ? l->gui_logic.get() : nullptr;
  const Unit* player = PlayerLogic::Controlled();
  PlayerWP& wp = room.waypoints.front();
  if (!player) {
    if (wp.gi && gui) gui->RemoveWp(wp);
    return;
  }
  if (!wp.gi && gui) gui->AddWp(wp);
  double dx = wp.x - player->x, dy = wp.y - player->y;
  double distance = std::hypot(dx, dy), angle = std::atan2(dy, dx);
  if (wp.gi) {
    double reach = std::min(distance, ARROW_REACH);
    wp.gi->x = player->x + std::cos(angle) * reach;
    wp.gi->y = player->y + std::sin(angle) * reach;
    wp.gi->rotation = angle;
  }
  if (distance < WAYPOINT_PASS) {
    if (gui) gui->RemoveWp(wp);
    room.waypoints.erase(room.waypoints.begin());  // the next one takes over on the next frame
  }
}

void MapLogic::RoomSwitch() {
  firedmapbits.clear();
  GrubwickTheGame* g = Game::g;
  RoomPtr room = CurrentRoom();
  if (!room) return;
  auto& wps = room->waypoints;
  wps.erase(std::remove_if(wps.begin(), wps.end(), [](const PlayerWP& w) { return w.id == 0; }), wps.end());
  std::stable_sort(wps.begin(), wps.end(), [](const PlayerWP& a, const PlayerWP& b) { return a.id < b.id; });
  if (g->field) g->field->DrawWater();
  if (g->fzx) g->fzx->MakeWater(room->water_level);
  Gh::WATER = room->water_level;
}

void MapLogic::KillMapBit(const std::shared_ptr<MapBit>& tile, bool bridge_check) {
  if (!tile) return;
  MapBitPtr hold = tile;  // the caller's handle may live in a list that the scripts below change
  GrubwickTheGame* g = Game::g;
  RoomPtr room = CurrentRoom();
  const int cx = int(hold->x), cy = int(hold->y), z = hold->z;
  // Marked before anything runs: a script of this tile or of a falling neighbour that destroys the same
  // tile again finds it dying and leaves it alone, so nothing recurses or dies twice.
  if (!room || room->Tile(cx, cy, z) != hold || Dying(*hold)) return;
  DyingMark mark(dying_, hold.get());
  std::shared_ptr<Map> map = g->map;

  if (FxLogic* fx = Logic::Of<FxLogic>())
    fx->OnsDeath(*hold, hold->bit ? hold->bit->material_id : -1, hold->bit ? hold->bit->custom_material_id : 0, 1);
  Unfire(*hold);
  if (bridge_check) BridgeChek(cx, cy);
  if (!hold->on_death.empty() && Game::g == g && g->map == map) GrubwickTheGame::services.run_script(hold, "on_death");

  if (Game::g != g || g->map != map) return;  // a script restarted the round: its map is gone
  Unfire(*hold);
  if (map->room == room) {
    if (hold->visual && g->field) g->field->MapBitField(*hold, false);
    if (hold->f_body && g->fzx) g->fzx->DrawMb(*hold, false);
  } else {  // a script took the player to another room, whose build dropped this room's pictures and bodies
    hold->visual.reset();
    hold->f_body.reset();
  }
  if (room->Tile(cx, cy, z) != hold) return;  // a script already put something else in its place
  // The cell is emptied in the tile's own room, also when a script made another room current.
  RoomPtr now = map->room;
  map->room = room;
  map->SwitchMapBit(cx, cy, z, 0, 1, nullptr);
  map->room = now;
}

void MapLogic::AddMapBit(double x, double y, int layer, double rotation, double scale, const std::string& name,
                         bool pixels) {
  GrubwickTheGame* g = Game::g;
  if (!g || !g->map || !g->map->room) return;
  auto it = Bit::Bits.find(name);
  if (it == Bit::Bits.end() || !it->second) return;
  int cx = pixels ? Map::GetMapCord(x) : Map::GetMapCord(x * 16);
  int cy = pixels ? Map::GetMapCord(y) : Map::GetMapCord(y * 16);
  g->map->SwitchMapBit(cx, cy, layer, rotation, scale, it->second);
  g->map->ForEachMbInAllLayersInPoint(cx, cy, [this](const MapBitPtr& mb) { DrawBitInPoint(*mb); });
}

void MapLogic::DrawBitInPoint(MapBit& tile) {
  GrubwickTheGame* g = Game::g;
  if (!g) return;
  if (!tile.f_body && g->fzx) g->fzx->DrawMb(tile, true);
  if (!tile.visual && g->field) g->field->MapBitField(tile, true);
}

void MapLogic::BulletHitMapBit(const FieldBullet& b, const std::shared_ptr<MapBit>& tile) {
  if (!tile || !tile->bit) return;
  MapBitPtr hold = tile;
  const Bit& bit = *hold->bit;
  if (hold->visual) {  // only a tile on screen shows the hit: its chips and sound are looks
    if (FxLogic* fx = Logic::Of<FxLogic>()) {
      const FxLogic::Looks looks(fx);
      fx->Chipper(std::atan2(b.vec.y, b.vec.x) - std::numbers::pi, std::hypot(b.vec.x, b.vec.y), b.x, b.y, b.damage / 10.0,
                  bit.material_id, bit.custom_material_id);
    }
    if (bit.material_id >= 0 && Game::sound) {
      PhysVec at = hold->f_body ? hold->f_body->Position() : PhysVec{hold->x * 16 + 8, hold->y * 16 + 8};
      Game::sound->MaterialSound(bit.material_id, at.x, at.y, "hit", GuiRandom::Num());
    }
  }
  if (bit.fire && b.bullet && b.bullet->add_fire > 0) {
    hold->infire += b.bullet->add_fire;
    if (std::find(firedmapbits.begin(), firedmapbits.end(), hold) == firedmapbits.end()) firedmapbits.push_back(hold);
  }
  if (hold->hp_basic > 0) {
    hold->hp -= b.damage * (b.bullet ? b.bullet->block_damage_mult : 1);
    if (hold->hp <= 0) KillMapBit(hold, true);
  }
}

bool MapLogic::FreeWayChekSimple(double x, double y, double tx, double ty) const {
  GrubwickTheGame* g = Game::g;
  if (!g || !g->map || !g->map->room) return true;
  double vx = tx - x, vy = ty - y;
  double length = std::hypot(vx, vy);
  if (!(length > 0) || !std::isfinite(length)) return true;
  // The step is one of the eight neighbour directions: the unit vector with each part rounded.
  int dx = int(std::floor(vx / length + 0.5)), dy = int(std::floor(vy / length + 0.5));
  int cells = int(std::min(std::floor(std::trunc(length) / 16), double(LINE_CELLS)));
  if ((dx == 0 && dy == 0) || cells <= 0) return true;
  int cx = Map::GetMapCord(x), cy = Map::GetMapCord(y);
  for (int k = 0; k < cells; ++k) {
    int tag = g->map->GetTag(cx + k * dx, cy + k * dy);
    if (tag == Tags::WALL || tag == Tags::IQ_WALL) return false;
  }
  return true;
}
