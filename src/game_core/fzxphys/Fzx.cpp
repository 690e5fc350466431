#include "game_core/fzxphys/Fzx.h"

#include <any>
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

namespace {
InteractionFilter Every(uint32_t group, uint32_t mask) {
  InteractionFilter f;
  f.collision_group = f.sensor_group = f.fluid_group = group;
  f.collision_mask = f.sensor_mask = f.fluid_mask = mask;
  return f;
}
const InteractionFilter& Solid() {
  static const InteractionFilter f = Every(0x18, 0x18);
  return f;
}
OnsList Objects(const BodyList& bodies) {
  OnsList out;
  for (const auto& b : bodies)
    if (std::shared_ptr<OnS> o = Fzx::OnsOf(*b)) out.push_back(std::move(o));
  return out;
}
}  // namespace

std::shared_ptr<OnS> Fzx::OnsOf(const PhysBody& body) {
  auto it = body.user_data.find("ons");
  if (it == body.user_data.end()) return nullptr;
  if (const auto* w = std::any_cast<std::weak_ptr<OnS>>(&it->second)) return w->lock();
  return nullptr;
}

OnsList Fzx::GetHitters(double x, double y) const {
  if (!space) return {};
  return Objects(space->BodiesUnderPoint({x, y}, Solid()));
}

OnsList Fzx::GetColdHitters(double x, double y, double radius) const {
  if (!space) return {};
  return Objects(space->BodiesInCircle({x, y}, radius, Solid()));
}

void Fzx::GetUnitsInRadius(double x, double y, double radius,
                           const std::function<void(const std::shared_ptr<Unit>&)>& fn) const {
  if (!space || !fn) return;
  for (const auto& b : space->BodiesInCircle({x, y}, radius, Every(0x10, 0x10))) {
    std::shared_ptr<OnS> o = OnsOf(*b);
    if (o && o->on_type == OnS::UNIT) fn(std::static_pointer_cast<Unit>(o));
  }
}

std::vector<RayHit> Fzx::RayCastMult(double x, double y, double direction, double length) const {
  if (!space) return {};
  PhysVec to{x + std::cos(direction) * length, y + std::sin(direction) * length};
  return space->RayCastAll({x, y}, to, Solid());
}

PhysVec Fzx::GetRandPointInBody(const PhysBody& b) const {
  PhysRect r = b.Bounds();
  if (r.width > 0 && r.height > 0)
    for (int i = 0; i < 64; ++i) {
      double px = r.x + RoundRandom::Num() * r.width;
      double py = r.y + RoundRandom::Num() * r.height;
      if (b.Contains({px, py})) return {px, py};
    }
  return b.Position();
}
