#include "game_core/fzxphys/Fzx.h"

#include <cmath>

#include "Game.h"
#include "amap/MapBit.h"
#include "amap/Room.h"
#include "amap/Trigger.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "platform/physics/PhysBody.h"
#include "platform/physics/PhysSpace.h"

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
