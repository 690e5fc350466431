#include "game_core/fzxphys/Fzx.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "Game.h"
#include "amap/Data.h"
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
#include "sys/Sys.h"

Fzx::Fzx() = default;
Fzx::~Fzx() { Clean(); }

void Fzx::SwitchRoom(Room& room, double w, double h, double x, double y) {
  Clean();
  scope_rect_ = {x, y, w, h};
  space = std::make_shared<PhysSpace>();
  scope = PhysBody::Make(BodyKind::KINEMATIC);
  PhysShape* view = scope->AddBox({0, 0, w, h});
  view->SetSensor(true);
  InteractionFilter f;
  f.collision_group = f.collision_mask = 0;
  f.sensor_group = i_visible;
  f.sensor_mask = 0x3F;
  view->SetFilter(f);
  scope->SetPosition({x, y});
  Logic* logic = Game::g ? Game::g->logic.get() : nullptr;
  // The extent of a room is found at its first entry from its solid tiles and then kept.
  const bool find_extent = std::isnan(room.max_x);
  if (find_extent) {
    room.max_x = room.max_y = Logic::NO_RIGHT;
    room.min_x = Logic::NO_LEFT;
  } else if (logic) {
    logic->min_x = room.min_x;
    logic->max_x = room.max_x;
    logic->max_y = room.max_y;
  }
  Add(scope);
  SetDravity(room.gravity, room.gravity_direction);
  std::vector<MapBitPtr> tiles;
  Map::ForEachMapBitInField([&](const MapBitPtr& mb) { tiles.push_back(mb); }, room.field);
  for (const MapBitPtr& mb : tiles) {
    if (!mb || mb->z == Map::LAYER_LOGIC || !mb->f_me) continue;
    DrawMb(*mb, true);
    if (find_extent && logic && mb->z == Map::LAYER_MB_SOLID && mb->solid && mb->f_body) {
      PhysRect b = mb->f_body->Bounds();
      logic->min_x = std::min(logic->min_x, std::trunc(b.x));
      logic->max_x = std::max(logic->max_x, std::trunc(b.Right()));
      logic->max_y = std::max(logic->max_y, std::trunc(b.Bottom()));
    }
  }
  if (find_extent && logic) {
    room.min_x = logic->min_x;
    room.max_x = logic->max_x;
    room.max_y = logic->max_y;
  }
  for (const TriggerPtr& t : std::vector<TriggerPtr>(room.triggers))
    if (t) DrawTrigger(*t, true);
  for (const UnitPtr& u : std::vector<UnitPtr>(room.units))
    if (u) DrawUnit(*u, true);
}

void Fzx::Frame(double step, double vx, double vy) {
  if (space) {
    space->Step(step);
    frame_gravy = space ? space->Gravity() * step : PhysVec{};
    light_gravy = frame_gravy * 0.02;
  }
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
  if (!add) {
    if (mb.f_body && space) space->RemoveBody(mb.f_body.get());
    mb.f_body.reset();
    return;
  }
  if (!space || !mb.bit) return;
  if (mb.f_body) DrawMb(mb, false);
  auto b = BuildBody(mb, *mb.bit, false);
  b->SetPosition({mb.x * 16 + mb.bit->pivot_x + mb.bit->off_x, mb.y * 16 + mb.bit->pivot_y + mb.bit->off_y});
  mb.f_body = b;
  Add(b);
}

void Fzx::DrawUnit(Unit& u, bool add) {
  if (!add) {
    if (u.f_body && space) space->RemoveBody(u.f_body.get());
    u.f_body.reset();
    return;
  }
  if (!space) return;
  if (u.f_body) DrawUnit(u, false);
  auto b = BuildBody(u, u, false);
  b->SetPosition({u.x, u.y});
  if (u.data.Has(Data::SAVE_VEL) && u.data.Has(Data::BACK_VEL))
    if (const MapPoint* v = u.data.Get(Data::BACK_VEL).Point()) b->SetVelocity({v->x, v->y});
  u.f_body = b;
  Add(b);
}

void Fzx::DrawTrigger(Trigger& t, bool add) {
  if (!add) {
    if (t.f_body && space) space->RemoveBody(t.f_body.get());
    t.f_body.reset();
    return;
  }
  if (!space) return;
  if (t.on_touch.empty() && t.on_player_touch.empty() && t.on_action.empty() && t.on_hit.empty()) return;
  if (t.f_body) DrawTrigger(t, false);
  auto b = BuildBody(t, t, true);
  b->SetPosition({t.x, t.y});
  t.f_body = b;
  Add(b);
}

void Fzx::Add(const std::shared_ptr<PhysBody>& b) {
  if (space && b) space->AddBody(b);
}

std::shared_ptr<PhysBody> Fzx::BuildBody(OnS& o, const OnS& src, bool trigger) const {
  BodyKind kind = BodyKind::STATIC;
  if (src.f_type == "dynamic") kind = BodyKind::DYNAMIC;
  if (src.f_type == "kinematic" || src.f_type == "k") kind = BodyKind::KINEMATIC;
  auto b = PhysBody::Make(kind);
  const double w = src.width, h = src.height;
  if (src.f_shape == "dcir" && w != h) {
    if (w > h) {
      b->AddCircle(h / 2, {h / 2, h / 2});
      b->AddCircle(h / 2, {w - h / 2, h / 2});
    } else {
      b->AddCircle(w / 2, {w / 2, w / 2});
      b->AddCircle(w / 2, {w / 2, h - w / 2});
    }
  } else if (src.f_shape == "circle" || src.f_shape == "dcir") {
    b->AddCircle(w / 2);
  } else {
    b->AddBox({0, 0, w, h});
  }
  if (!trigger) b->AlignToCentreOfMass();
  b->user_data["ons"] = o.weak_from_this();
  b->ScaleShapes(o.scale, o.scale);
  b->SetAllowRotation(o.allow_rotation);
  b->SetAngle(o.rotation);
  // Collision and sensor bits of the object's kind.
  InteractionFilter f;
  f.collision_group = f.collision_mask = f.sensor_group = f.sensor_mask = 0;
  if (!trigger) f.sensor_mask |= i_visible;
  if (!o.on_action.empty()) {
    f.collision_group |= i_actor_group;
    f.collision_mask |= i_actor_mask;
  }
  if (o.on_type == OnS::MB) {
    f.sensor_group |= i_visible;
    if (o.solid) {
      f.collision_group |= i_mb;
      f.collision_mask |= i_unit;
    }
  } else if (o.on_type == OnS::UNIT) {
    if (o.player) f.sensor_group |= i_player;
    if (o.solid) {
      f.collision_group |= i_unit;
      f.collision_mask |= i_unit | i_mb;
      f.sensor_group |= i_unit;
      f.sensor_mask |= i_trigger;
    } else {
      f.sensor_group |= i_visible;
    }
  } else if (trigger) {
    f.sensor_group |= i_trigger;
    f.sensor_mask |= i_trigger;
    if (!o.on_action.empty() || !o.on_hit.empty()) {
      f.collision_group |= i_trigger;
      f.collision_mask |= i_trigger;
    }
    if (!o.on_touch.empty() || !o.on_player_touch.empty()) {
      if (!o.on_touch.empty()) f.sensor_mask |= i_unit;
      if (!o.on_player_touch.empty()) f.sensor_mask |= i_player;
    }
  }
  b->SetFilter(f);
  if (trigger && (!o.on_touch.empty() || !o.on_player_touch.empty()) && !b->Shapes().empty())
    b->Shapes().front()->SetSensor(true);
  if (o.solid) {
    double area = 0;
    for (const auto& s : b->Shapes()) area += s->Area();
    PhysMaterial m;
    m.elasticity = o.elasticity;
    m.dynamic_friction = o.friction;
    m.static_friction = o.friction * 2;
    m.density = area > 0 ? o.mass / area * 1000 : 1;
    b->SetMaterial(m);
    o.real_mass = b->Mass();
  }
  return b;
}

void Fzx::SetDravity(double g, double d) {
  if (!space) return;
  const double a = (d + 90) * M_PI / 180, strength = g * 60;
  auto tenth = [](double v) { return std::floor(v * 10 + 0.5) / 10; };
  space->SetGravity({tenth(strength * std::cos(a)), tenth(strength * std::sin(a))});
}

void Fzx::TurnOnDebug() {
  debug = !debug;
  Sys::Out(std::string("Fzx debug is ") + (debug ? "ON" : "OFF"), "G.Fzx");
}

std::shared_ptr<OnS> Fzx::OnsOf(const PhysBody& b) {
  auto it = b.user_data.find("ons");
  if (it == b.user_data.end()) return nullptr;
  if (const auto* w = std::any_cast<std::weak_ptr<OnS>>(&it->second)) return w->lock();
  return nullptr;
}

namespace {
InteractionFilter Query(uint32_t group, uint32_t mask) {
  InteractionFilter f;
  f.collision_group = f.sensor_group = f.fluid_group = group;
  f.collision_mask = f.sensor_mask = f.fluid_mask = mask;
  return f;
}
}  // namespace

bool Fzx::WallsInPoint(PhysVec p) const {
  return space && !space->BodiesUnderPoint(p, Query(suppot_mask, i_mb)).empty();
}

int Fzx::SolidInPoint(const PhysBody& b, double x, double y) const {
  if (!space) return 0;
  InteractionFilter f = Query(suppot_mask, suppot_mask);
  f.sensor_group = f.sensor_mask = f.fluid_group = f.fluid_mask = 0;
  return int(space->BodiesUnderPoint(b.LocalToWorld({x, y}), f).size());
}

void Fzx::HangChek(Unit& u) const {
  u.hang = false;
  if (!space || !u.f_body) return;
  PhysRect r = u.f_body->Bounds();
  r.y += 2;
  r.height -= 4;
  r.x += 2 * u.h_move;
  u.hang = space->BodiesInBox(r, Query(suppot_mask, suppot_mask)).size() > 1;
}

void Fzx::SolidChek(Unit& u) const {
  u.solid_ground = false;
  if (!space || !u.f_body) return;
  PhysRect r = u.f_body->Bounds();
  r.y += 2;
  r.x += 1;
  r.width -= 2;
  u.solid_ground = space->BodiesInBox(r, Query(suppot_mask, suppot_mask)).size() > 1;
}

void Fzx::GetActors(double x, double y, double radius, std::vector<std::shared_ptr<OnS>>& out) const {
  if (!space) return;
  for (const auto& b : space->BodiesInCircle({x, y}, radius, Query(action_mask, action_mask)))
    if (auto o = OnsOf(*b); o && !o->on_action.empty()) out.push_back(o);
}

void Fzx::ScaleXUnit(Unit& u) {
  if (!u.data.Has(Data::FAKE_SCALE)) u.data.Set(Data::FAKE_SCALE, 1);
  double fake = u.data.Num(Data::FAKE_SCALE);
  if (fake != u.scale_x) {
    if (u.f_body) u.f_body->ScaleShapes(-1, 1);
    u.data.Set(Data::FAKE_SCALE, -fake);
  }
}

bool Fzx::BodyPosition(const Unit& u, double& x, double& y) {
  if (!u.f_body) return false;
  PhysVec p = u.f_body->Position();
  x = p.x;
  y = p.y;
  return true;
}

void Fzx::SetBodyVelocity(Unit& u, double vx, double vy) {
  if (u.f_body) u.f_body->SetVelocity({vx, vy});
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
