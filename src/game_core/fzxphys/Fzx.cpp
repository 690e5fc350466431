#include "game_core/fzxphys/Fzx.h"

#include <cmath>

#include "Game.h"
#include "amap/Map.h"
#include "amap/MapBit.h"
#include "amap/Room.h"
#include "amap/Trigger.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "platform/physics/PhysBody.h"
#include "platform/physics/PhysSpace.h"
#include "sys/RoundRandom.h"

Fzx::Fzx() = default;
Fzx::~Fzx() { Clean(); }

void Fzx::SwitchRoom(Room& room, double w, double h, double x, double y) {
  Clean();
  scope_rect_ = {x, y, w, h};
  // A room whose extent is known (canvas tiles, or an earlier entry) hands it to the logic.
  Logic* logic = Game::g ? Game::g->logic.get() : nullptr;
  if (logic && !std::isnan(room.max_x)) {
    logic->min_x = room.min_x;
    logic->max_x = room.max_x;
    logic->max_y = room.max_y;
  }
}

void Fzx::Frame(double step, double vx, double vy) {
  (void)step;
  MoveScope(vx, vy);
}

void Fzx::Clean() {
  if (space) space->Clear();
  space.reset();
  water.reset();
}

void Fzx::MoveScope(double x, double y) {
  scope_rect_.x = x;
  scope_rect_.y = y;
  if (scope) scope->SetPosition({x, y});
}

Rect2 Fzx::ScopeBounds() const { return scope_rect_; }

void Fzx::DrawMb(MapBit& mb, bool add) {
  if (!add) mb.f_body.reset();
}

void Fzx::DrawUnit(Unit& u, bool add) {
  if (!add) u.f_body.reset();
}

void Fzx::DrawTrigger(Trigger& t, bool add) {
  if (!add) t.f_body.reset();
}

void Fzx::MakeWater(double level) {
  if (level == 0) water.reset();  // the water body itself comes with the room build
}

void Fzx::GetUnitsInRect(const MapRect& r, std::vector<std::shared_ptr<Unit>>& out, bool full) const {
  const Room* room = Game::g && Game::g->map ? Game::g->map->room.get() : nullptr;
  if (!room) return;
  for (const UnitPtr& u : room->units) {
    if (!u || !u->solid || !u->f_body) continue;
    PhysRect b = u->f_body->Bounds();
    bool in = full ? b.x >= r.x && b.y >= r.y && b.Right() <= r.x + r.width && b.Bottom() <= r.y + r.height
                   : b.x < r.x + r.width && r.x < b.Right() && b.y < r.y + r.height && r.y < b.Bottom();
    if (in) out.push_back(u);
  }
}

PhysVec Fzx::GetRandPointInBody(const PhysBody& b) const {
  PhysRect box = b.Bounds();
  for (int i = 0; i < 20; ++i) {
    PhysVec p{box.x + RoundRandom::Num() * box.width, box.y + RoundRandom::Num() * box.height};
    if (b.Contains(p)) return p;
  }
  return b.Position();
}
