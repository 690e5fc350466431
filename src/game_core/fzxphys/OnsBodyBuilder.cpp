/*
 * Builds the physics body of one map object, without placing it or adding it to a space. The shape
 * comes from the shape library, from a compound prototype or from the object's own size; then
 * scale, rotation, callback settings and, for solid objects, the material are applied. The result
 * is returned and also stored in the object's f_body, and Fzx does the placing. A solid object
 * without area gets null, with its body fields reset.
 */
#include "game_core/fzxphys/OnsBodyBuilder.h"

#include <cmath>

#include "amap/Data.h"
#include "amap/MapBit.h"
#include "amap/Unit.h"
#include "game_core/UnitMoveController.h"
#include "game_core/fzxphys/CbB.h"
#include "game_core/fzxphys/Fzx.h"
#include "platform/physics/PhysBody.h"
#include "sys/Sys.h"

namespace {
BodyKind KindOf(const std::string& t) {
  if (t == "dynamic") return BodyKind::DYNAMIC;
  if (t == "kinematic" || t == "k") return BodyKind::KINEMATIC;
  // Any other text, the empty one included, gives a static body.
  return BodyKind::STATIC;
}

bool Starts(const std::string& s, char c) { return !s.empty() && s[0] == c; }
}  // namespace

std::shared_ptr<PhysBody> OnsBodyBuilder::BuildBody(OnS& o) {
  OnS* source = &o;
  if (o.on_type == OnS::MB) {
    auto& mb = static_cast<MapBit&>(o);
    // A tile takes shape, size and body type from its bit; scale, rotation, mass and material
    // values below still come from the tile itself.
    if (mb.bit) source = mb.bit.get();
  }
  OnS& src = *source;
  const bool src_unit = src.on_type == OnS::UNIT;
  Unit* unit = o.on_type == OnS::UNIT ? static_cast<Unit*>(&o) : nullptr;

  std::shared_ptr<PhysBody> body;
  // A "#" name that is not in the library does not fail: it falls through to the last branch and
  // gets a box of the object's size.
  if (Starts(src.f_shape, '#') && fzx_.multshaper && fzx_.multshaper->count(src.f_shape)) {
    body = PhysBody::Make(KindOf(src.f_type));
    for (const auto& s : fzx_.multshaper->at(src.f_shape)->Shapes()) body->AddShapeCopy(*s);
    if (src_unit) {
      static_cast<Unit&>(src).f_scaler = true;
      // The new shapes face as drawn: the facing they had on an earlier body does not carry over.
      src.data.Remove(Data::FAKE_SCALE);
    }
  } else if (Starts(src.f_shape, '$') && src_unit && unit && fzx_.compoundprotos &&
             fzx_.compoundprotos->count(src.f_shape) && !fzx_.compoundprotos->at(src.f_shape).bodies.empty()) {
    unit->compaunder = true;
    // Each unit gets its own copy, since its bodies move and are scaled. Their kind comes from the
    // prototype; f_type is not read here.
    unit->f_compaund = std::make_shared<Compound>(fzx_.compoundprotos->at(src.f_shape).Copy());
    body = unit->f_compaund->bodies.front();
  } else {
    body = PhysBody::Make(KindOf(src.f_type));
    double w = src.width, h = src.height;
    // The new name is written back to the source, so later builds go straight to the circle
    // branch.
    if (src.f_shape == "dcir" && src.width == src.height) src.f_shape = "circle";
    if (src.f_shape == "dcir" && w > h) {
      // Two circles form the ends of a long shape: 40 by 16 gives radius 8 at (8, 8) and (32, 8).
      // The next branch does the same for a tall one.
      body->AddCircle(h / 2, {h / 2, h / 2});
      body->AddCircle(h / 2, {w - h / 2, h / 2});
    } else if (src.f_shape == "dcir") {
      body->AddCircle(w / 2, {w / 2, w / 2});
      body->AddCircle(w / 2, {w / 2, h - w / 2});
    } else if (src.f_shape == "circle") {
      body->AddCircle(w / 2);
    } else if (src.on_type == OnS::TRIGGER) {
      body->AddBox({0, 0, w, h});  // a trigger's box is not centred
    } else {
      body->AddBox({-w / 2, -h / 2, w, h});  // the box from (0, 0), centred on its centre of mass at once
    }
    // Those circles were laid out from a corner; this moves the origin to their common centre,
    // (20, 8) in the example. Plain circles and boxes are centred already.
    if (src.on_type != OnS::TRIGGER && src.f_shape == "dcir") body->AlignToCentreOfMass();
  }

  // A weak reference, because the object owns the body through f_body and a strong one would keep
  // both alive.
  body->user_data["ons"] = o.weak_from_this();
  // Scaling comes before the area is summed below, so the density fits the final size.
  if (o.scale != 1) body->ScaleShapes(o.scale, o.scale);
  body->SetAllowRotation(o.allow_rotation);
  if (o.rotation != 0) body->SetAngle(o.rotation);
  // The hero slides down walls: his push into a wall would otherwise hold him on it by friction. His
  // grip on floors and slopes is his material's.
  if (unit && unit->motion_id == UnitMoveController::PLAYER) body->SetFrictionlessSides(true);
  o.f_body = body;
  if (fzx_.cb) fzx_.cb->SetSmarter(o);

  if (o.solid) {
    double area = 0;
    for (const auto& s : body->Shapes()) area += s->Area();
    // Density is chosen so that the body weighs what the object asks: mass 2 on a 16 by 16 box
    // gives 2 / 256 * 1000 = 7.8125. Zero area gives infinity or NaN, which the next test catches.
    double density = o.mass / area * 1000;
    if (!(area > 0) || !std::isfinite(density)) {
      Sys::Out("No body for " + o.name + ": a solid object whose shapes enclose no area", "OnsBodyBuilder", true);
      // Everything set so far is undone, so that DrawUnit and later calls see a unit without a
      // body and not a half-built compound.
      o.f_body.reset();
      if (unit && unit->compaunder) {
        unit->compaunder = false;
        unit->f_compaund.reset();
      }
      return nullptr;
    }
    PhysMaterial m;
    m.elasticity = o.elasticity;
    m.dynamic_friction = o.friction;
    m.static_friction = 2 * o.friction;
    m.density = density;
    body->SetMaterial(m);
    // All parts share the density worked out from the first body's area, and real_mass below is
    // the first body's mass alone.
    if (unit && unit->compaunder && unit->f_compaund)
      for (const auto& part : unit->f_compaund->bodies) part->SetMaterial(m);
    o.real_mass = body->Mass();
  }
  return body;
}
