/*
 * Runs the physics of the current room and answers the round's spatial questions. SwitchRoom
 * clears the old room, makes a new space and builder and lets RoomBuilder fill it; Frame then
 * steps the space and moves the view sensor. The Draw methods swap a map object's body in or out
 * through OnsBodyBuilder, and queries get from a body back to its object through the "ons" user
 * data. Clean ends a room and raises builds_, which is how Frame notices that a script replaced
 * the room during a step. Without a space, queries report nothing and the building calls do
 * nothing.
 */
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
#include "game_core/fzxphys/CbB.h"
#include "game_core/fzxphys/OnsBodyBuilder.h"
#include "game_core/fzxphys/RoomBuilder.h"
#include "game_core/screen/Field.h"
#include "sys/Display.h"
#include "sys/RoundRandom.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"

namespace {
constexpr int RANDOM_POINT_TRIES = 64;
constexpr double WATER_DENSITY = 350, WATER_VISCOSITY = 5;

// Round half upward to one decimal place.
double Tenth(double v) { return std::floor(v * 10 + 0.5) / 10; }

// The same bits go to collision, sensor and fluid, so a query with this filter treats the three
// kinds of interaction alike.
InteractionFilter Every(uint32_t group, uint32_t mask) {
  InteractionFilter f;
  f.collision_group = f.sensor_group = f.fluid_group = group;
  f.collision_mask = f.sensor_mask = f.fluid_mask = mask;
  return f;
}

// Bodies without a live map object are left out; the order of the rest is kept.
OnsList Objects(const BodyList& bodies) {
  OnsList out;
  for (const auto& b : bodies)
    if (std::shared_ptr<OnS> o = Fzx::OnsOf(*b)) out.push_back(std::move(o));
  return out;
}

std::shared_ptr<Unit> AsUnit(const std::shared_ptr<PhysBody>& b) {
  std::shared_ptr<OnS> o = Fzx::OnsOf(*b);
  return o && o->on_type == OnS::UNIT ? std::static_pointer_cast<Unit>(o) : nullptr;
}

void Leave(const std::shared_ptr<PhysBody>& b) {
  // A body that is in no space is left alone, so this may be called for one already taken out.
  if (b && b->Space()) b->Space()->RemoveBody(b.get());
}
}  // namespace

Fzx::Fzx() = default;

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

Fzx::~Fzx() { Clean(); }

void Fzx::SwitchRoom(Room& room, double w, double h, double x, double y) {
  Clean();
  // The builder, space, room and view rectangle must be set before RoomBuilder runs, because it
  // works through this object: PlaceMb, DrawUnit and DrawTrigger build nothing without space and
  // builder_.
  builder_ = std::make_unique<OnsBodyBuilder>(*this);
  space = std::make_shared<PhysSpace>();
  room_ = &room;
  scope_rect_ = {x, y, w, h};
  RoomBuilder(*this, room, w, h, x, y);
}

void Fzx::Frame(double step, double vx, double vy) {
  if (!space) return;
  uint64_t build = builds_;
  space->Step(step);
  // Tested again because a script run inside Step may have called Clean, which resets the space.
  if (space) {
    frame_gravy = space->Gravity() * step;
    light_gravy = frame_gravy * 0.02;
  }
  // A contact's script switched rooms or restarted the run inside the step: the new room's sensor
  // already stands at its camera.
  if (builds_ != build) return;
  // Clean removes the drawing but leaves the debug flag on, so both are tested.
  if (debug && debug_draw_) PlaceDebugDraw(vx, vy);
  MoveScope(vx, vy);
}

void Fzx::SetDravity(double g, double d) {
  if (!space) return;
  // The 90 degrees turn "0 is down" into the angle of the y axis, which points down. For g = 9.8
  // and d = 0 the strength is 588 and the gravity (0, 588); d = 90 gives (-588, 0). Tenth also
  // removes the tiny remainder that cos leaves at right angles.
  double angle = (d + 90) * M_PI / 180;
  double strength = g * 60;
  space->SetGravity({Tenth(strength * std::cos(angle)), Tenth(strength * std::sin(angle))});
}

void Fzx::MakeWater(double level) {
  // The old water goes before the level is looked at, so level 0 works as plain removal.
  if (water) {
    Leave(water);
    water.reset();
  }
  if (level == 0 || !std::isfinite(level) || !space || !room_) return;
  GrubwickTheGame* g = Game::g;
  // The level only decides whether there is water; the rectangle comes from the field, or from the
  // room while there is no field.
  Rect2 r = g && g->field ? g->field->GetWaterRect() : Field::WaterRectOf(*room_);
  // A room whose extent was never found gives no proper rectangle: no water rather than water upside down.
  if (!(r.width > 0 && r.height > 0) || !std::isfinite(r.x + r.y + r.width + r.height)) {
    Sys::Out("No water body: the room has no extent", "G.Fzx");
    return;
  }
  water = PhysBody::Make(BodyKind::STATIC);
  PhysShape* s = water->AddBox({r.x, r.y, r.width, r.height});
  InteractionFilter f;
  // With no collision bits in its mask the water is not a solid obstacle; it acts on bodies
  // through the fluid settings below.
  f.collision_mask = 0;
  s->SetFilter(f);
  s->SetFluid(true);
  s->SetFluidProperties({WATER_DENSITY, WATER_VISCOSITY});
  space->AddBody(water);
}

void Fzx::Clean() {
  // Raised even when there is no space, so a caller comparing Builds() sees every clean and every
  // room switch.
  ++builds_;
  DropDebugDraw();
  if (space) {
    // A spinning unit's body holds its pin: let go of it, or body and joint would keep each other.
    for (const auto& b : space->Bodies()) b->user_data.erase("piv");
    space->Clear();
  }
  space.reset();
  cb.reset();
  builder_.reset();
  scope.reset();
  water.reset();
  // This is a plain pointer to a room owned elsewhere, so it must not outlast the room's space.
  room_ = nullptr;
}

void Fzx::TurnOnDebug() {
  debug = !debug;
  Sys::Out(std::string("Fzx debug is ") + (debug ? "ON" : "OFF"), "G.Fzx");
  if (debug && !debug_draw_) {
    debug_draw_ = std::make_shared<Shape>();
    debug_draw_->name = "fzx_debug";
    double scale = Game::screen ? Game::screen->game_scale : 1;
    debug_draw_->scale_x = debug_draw_->scale_y = scale;
    debug_draw_->touchable = false;
    if (Sys::screen && Sys::screen->swf) Sys::screen->swf->AddChild(debug_draw_);
  } else if (!debug) {
    DropDebugDraw();
  }
}

void Fzx::DropDebugDraw() {
  if (!debug_draw_) return;
  debug_draw_->RemoveFromParent();
  debug_draw_->Clear();
  debug_draw_.reset();
}

void Fzx::PlaceDebugDraw(double vx, double vy) {
  debug_draw_->Clear();
  std::vector<DebugLine> lines;
  space->DebugDraw(lines);
  // The drawing covers the view (the game width both ways); lines elsewhere are left out.
  double side = Game::screen ? Game::screen->game_width : scope_rect_.width;
  for (const DebugLine& l : lines) {
    // A line is skipped only when both ends lie beyond the same edge of the view; one that crosses
    // the view is kept even if both ends are outside.
    if (std::max(l.a.x, l.b.x) < vx || std::min(l.a.x, l.b.x) > vx + side || std::max(l.a.y, l.b.y) < vy ||
        std::min(l.a.y, l.b.y) > vy + side)
      continue;
    debug_draw_->DrawLine(l.a.x - vx, l.a.y - vy, l.b.x - vx, l.b.y - vy, l.colour, 1);
  }
  double scale = Game::screen ? Game::screen->game_scale : 1;
  debug_draw_->x = Game::screen ? Game::screen->game_off_x : 0;
  debug_draw_->y = Game::screen ? Game::screen->game_off_y : 0;
  debug_draw_->scale_x = debug_draw_->scale_y = scale;
}

void Fzx::MoveScope(double x, double y) {
  // Kept up to date even without a sensor body, since ScopeBounds answers from this rectangle.
  scope_rect_.x = x;
  scope_rect_.y = y;
  if (scope) scope->SetPosition({x, y});
}

Rect2 Fzx::ScopeBounds() const { return scope_rect_; }

void Fzx::DrawMb(MapBit& mb, bool add) {
  if (!add) {
    if (!mb.f_body) return;
    std::shared_ptr<PhysBody> b = mb.f_body;
    Leave(b);
    mb.f_body.reset();
    return;
  }
  // PlaceMb returns a body only when there is a space, so space needs no test here.
  if (std::shared_ptr<PhysBody> b = PlaceMb(mb)) space->AddBody(b);
}

std::shared_ptr<PhysBody> Fzx::PlaceMb(MapBit& mb) {
  if (!space || !builder_) return nullptr;
  // Taking out the old body first keeps a tile from having two bodies when it is placed again.
  if (mb.f_body) DrawMb(mb, false);
  std::shared_ptr<PhysBody> b = builder_->BuildBody(mb);
  if (!b) return nullptr;
  const Bit* bit = mb.bit.get();
  // Cell coordinates become pixels, then the bit's pivot and offset are added: cell (3, 2) with
  // pivot (8, 8) and no offset lands at (56, 40).
  b->SetPosition({mb.x * 16 + (bit ? bit->pivot_x + bit->off_x : 0), mb.y * 16 + (bit ? bit->pivot_y + bit->off_y : 0)});
  return b;
}

void Fzx::DrawUnit(Unit& u, bool add) {
  if (!add) {
    if (!u.f_body) return;
    std::shared_ptr<PhysBody> b = u.f_body;
    auto piv = b->user_data.find("piv");
    if (piv != b->user_data.end()) {
      // The pointer form of any_cast gives null for another stored type instead of throwing.
      // Erasing the entry breaks the ownership ring of body, user data and joint.
      if (auto* j = std::any_cast<std::shared_ptr<PhysJoint>>(&piv->second))
        if (*j && (*j)->Space()) (*j)->Space()->RemoveJoint(j->get());
      b->user_data.erase("piv");
    }
    if (u.f_compaund && !u.f_compaund->bodies.empty()) {
      // The local copy keeps the parts alive while the unit's own lists are emptied, so the bodies
      // can still be removed from their space.
      Compound parts = *u.f_compaund;
      u.f_compaund->bodies.clear();
      u.f_compaund->joints.clear();
      if (PhysSpace* s = b->Space()) parts.RemoveFrom(*s);
    } else {
      Leave(b);
    }
    u.f_body.reset();
    return;
  }
  if (!space || !builder_) return;
  if (u.f_body) DrawUnit(u, false);
  // BuildBody also sets u.f_body, and for a compound unit fills f_compaund; b is then its first
  // body.
  std::shared_ptr<PhysBody> b = builder_->BuildBody(u);
  if (!b) return;
  if (u.compaunder && u.f_compaund) {
    // The prototype's bodies stand in the drawing's coordinates, relative to the unit's position.
    u.f_compaund->Translate({u.x, u.y});
    u.f_compaund->AddTo(*space);
  } else {
    b->SetPosition({u.x, u.y});
    space->AddBody(b);
  }
  // The stored velocity is given back only when both entries exist and BACK_VEL holds a point.
  if (u.data.Has(Data::SAVE_VEL) && u.data.Has(Data::BACK_VEL))
    if (const MapPoint* v = u.data.Get(Data::BACK_VEL).Point()) b->SetVelocity({v->x, v->y});
  if (u.spiner) {
    PhysVec at = b->Position();
    // Both anchors use the same offset from the body's position: at (100, 50) with spin (4, 0),
    // the world anchor is (104, 50). The joint is kept in the body's user data so that DrawUnit
    // and Clean can find and release it.
    auto pin = PhysJoint::MakePivot(b, space->World(), {u.spin_x, u.spin_y}, {u.spin_x + at.x, u.spin_y + at.y});
    if (pin && space->AddJoint(pin)) b->user_data["piv"] = pin;
  }
}

void Fzx::DrawTrigger(Trigger& t, bool add) {
  if (!add) {
    if (!t.f_body) return;
    std::shared_ptr<PhysBody> b = t.f_body;
    Leave(b);
    t.f_body.reset();
    return;
  }
  if (!space || !builder_) return;
  // A trigger with none of these four scripts has nothing to run, so it gets no body.
  if (t.on_touch.empty() && t.on_player_touch.empty() && t.on_action.empty() && t.on_hit.empty()) return;
  if (t.f_body) DrawTrigger(t, false);
  std::shared_ptr<PhysBody> b = builder_->BuildBody(t);
  if (!b) return;
  // The trigger's box starts at its body's origin, so t.x and t.y are its top-left corner, not its
  // centre.
  b->SetPosition({t.x, t.y});
  space->AddBody(b);
}

void Fzx::ScaleXUnit(Unit& u) {
  // FAKE_SCALE holds the facing the shapes have now; absent means as drawn. With facing 1 and
  // scale_x -1 the shapes are mirrored once and -1 is stored, so the next call returns early. This
  // relies on scale_x being 1 or -1.
  if (!u.data.Has(Data::FAKE_SCALE)) u.data.Set(Data::FAKE_SCALE, 1);
  double facing = u.data.Num(Data::FAKE_SCALE);
  if (facing == u.scale_x || !u.f_body) return;
  u.f_body->ScaleShapes(-1, 1);
  u.data.Set(Data::FAKE_SCALE, -facing);
}

InteractionFilter Fzx::SolidFilter() { return Every(CbB::i_mb | CbB::i_unit, CbB::i_mb | CbB::i_unit); }
InteractionFilter Fzx::UnitFilter() { return Every(CbB::i_unit, CbB::i_unit); }
InteractionFilter Fzx::ActorFilter() {
  return Every(CbB::i_actor_mask | CbB::i_actor_group, CbB::i_actor_mask | CbB::i_actor_group);
}
// It has SolidFilter's groups, but the mask names only tiles, so units are not asked for.
InteractionFilter Fzx::WallFilter() { return Every(CbB::i_mb | CbB::i_unit, CbB::i_mb); }

std::shared_ptr<OnS> Fzx::OnsOf(const PhysBody& body) {
  auto it = body.user_data.find("ons");
  if (it == body.user_data.end()) return nullptr;
  // The body holds its object weakly; once the object is gone, lock gives null and the body counts
  // as having none.
  if (const auto* w = std::any_cast<std::weak_ptr<OnS>>(&it->second)) return w->lock();
  return nullptr;
}

OnsList Fzx::GetHitters(double x, double y) const {
  if (!space) return {};
  return Objects(space->BodiesUnderPoint({x, y}, SolidFilter()));
}

OnsList Fzx::GetColdHitters(double x, double y, double radius) const {
  if (!space) return {};
  return Objects(space->BodiesInCircle({x, y}, radius, SolidFilter()));
}

void Fzx::GetUnitsInRadius(double x, double y, double radius,
                           const std::function<void(const std::shared_ptr<Unit>&)>& fn) const {
  if (!space || !fn) return;
  for (const auto& b : space->BodiesInCircle({x, y}, radius, UnitFilter()))
    if (std::shared_ptr<Unit> u = AsUnit(b)) fn(u);
}

void Fzx::GetUnitsInRect(const MapRect& r, std::vector<std::shared_ptr<Unit>>& out, bool full) const {
  if (!space) return;
  for (const auto& b : space->BodiesInBox({r.x, r.y, r.width, r.height}, UnitFilter(), full))
    if (std::shared_ptr<Unit> u = AsUnit(b)) out.push_back(std::move(u));
}

void Fzx::GetActors(double x, double y, double radius, OnsList& out) const {
  if (!space) return;
  // Only objects with an action script are passed on, and they are appended to whatever the
  // caller's list already holds.
  for (auto& o : Objects(space->BodiesInCircle({x, y}, radius, ActorFilter())))
    if (!o->on_action.empty()) out.push_back(std::move(o));
}

std::vector<RayHit> Fzx::RayCastMult(double x, double y, double direction, double length) const {
  if (!space) return {};
  // The direction is in radians here, unlike SetDravity's degrees: from (10, 20) with direction 0
  // and length 100 the ray ends at (110, 20).
  PhysVec to{x + std::cos(direction) * length, y + std::sin(direction) * length};
  return space->RayCastAll({x, y}, to, SolidFilter());
}

bool Fzx::WallsInPoint(PhysVec p) const { return space && !space->BodiesUnderPoint(p, WallFilter()).empty(); }

int Fzx::SolidInPoint(const PhysBody& body, double x, double y) const {
  if (!space) return 0;
  InteractionFilter f = SolidFilter();
  // With the sensor and fluid bits cleared, only shapes matched by their collision bits count, so
  // water or a sensor over the point does not make it solid.
  f.sensor_group = f.sensor_mask = f.fluid_group = f.fluid_mask = 0;
  return int(space->BodiesUnderPoint(body.LocalToWorld({x, y}), f).size());
}

namespace {
// The unit's bounds less 2 px at the top and the bottom, moved `reach` px to its moving side.
PhysRect SideBox(const Unit& u, double reach) {
  PhysRect b = u.f_body->Bounds();
  // Bounds from y 100 to 120 give a box from 102 to 118, so the floor and ceiling the unit touches
  // are not taken for walls. At rest h_move is 0 and the box stays on the unit.
  return {b.x + reach * u.h_move, b.y + 2, b.width, b.height - 4};
}
}  // namespace

void Fzx::HangChek(Unit& u) const {
  u.hang = false;
  if (!space || !u.f_body) return;
  // The box overlaps the unit's own body, so one hit is allowed for the unit itself and a second
  // is needed.
  u.hang = space->BodiesInBox(SideBox(u, 2), SolidFilter()).size() > 1;
}

bool Fzx::WallBeside(const Unit& u, double reach) const {
  return space && u.f_body && !space->BodiesInBox(SideBox(u, reach), WallFilter()).empty();
}

void Fzx::SolidChek(Unit& u) const {
  u.solid_ground = false;
  if (!space || !u.f_body) return;
  PhysRect b = u.f_body->Bounds();
  // Bounds from y 100 to 120 give a box from 102 to 122, reaching 2 px below the feet. Taking 1 px
  // off each side keeps a wall beside the unit from counting as ground. As in HangChek, one hit is
  // left for the unit itself.
  PhysRect box{b.x + 1, b.y + 2, b.width - 2, b.height};
  u.solid_ground = space->BodiesInBox(box, SolidFilter()).size() > 1;
}

PhysVec Fzx::GetRandPointInBody(const PhysBody& b) const {
  PhysRect r = b.Bounds();
  if (r.width > 0 && r.height > 0)
    for (int i = 0; i < RANDOM_POINT_TRIES; ++i) {
      // Points are drawn in the bounding box until one lies inside the shapes. Each try takes two
      // numbers from the round's random sequence, x first, so changing the order or the number of
      // tries changes later draws.
      double px = r.x + RoundRandom::Num() * r.width;
      double py = r.y + RoundRandom::Num() * r.height;
      if (b.Contains({px, py})) return {px, py};
    }
  return b.Position();
}
