/*
 * Turns a map object's type and scripts into filter bits and callback types, then answers the
 * contacts that result. Init must run first, because it makes the callback types that SetScope and
 * SetSmarter attach to bodies and that the listeners are registered for. From then on the space
 * calls the handlers, which look up the bodies' owners and draw them, run their scripts or take
 * hp. The order of the two types in a listener decides which body a handler reads as first and
 * which as second.
 */
#include "game_core/fzxphys/CbB.h"

#include <cmath>
#include <stdexcept>

#include "Game.h"
#include "amap/MapBit.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/screen/Field.h"
#include "platform/physics/PhysSpace.h"


namespace {
// What SetSmarter works out for one object, before it lands on the shapes.
struct Bits {
  uint32_t cg = 0, cm = 0, sg = 0, sm = 0, fluid = 0;
  bool sensor = false;
};

// Starts from all zeros and adds bits, so an object that matches no case neither collides nor
// senses. FilterOf and SetSmarter both use it, which keeps their results in step.
Bits Work(const OnS& o) {
  Bits b;
  bool is_trigger = o.on_type == OnS::TRIGGER;
  // Meets the sensor group that SetScope gives the view, which is how objects other than triggers
  // are noticed at its edge.
  if (!is_trigger) b.sm |= CbB::i_visible;
  if (!o.on_action.empty()) {
    b.cg |= CbB::i_actor_group;
    b.cm |= CbB::i_actor_mask;
  }
  if (o.on_type == OnS::MB) {
    const auto& mb = static_cast<const MapBit&>(o);
    b.sg |= CbB::i_visible;
    // A shared bit definition, when there is one, decides solidity over the object's own flag.
    if (mb.bit ? mb.bit->solid : mb.solid) {
      b.cg |= CbB::i_mb;
      b.cm |= CbB::i_unit;
    }
  } else if (o.on_type == OnS::UNIT) {
    if (o.player) b.sg |= CbB::i_player;
    if (o.solid) {
      b.cg |= CbB::i_unit;
      // Solid units name each other and map bits, while map bits name only units, so two map bits
      // share no collision bits unless an action script adds some.
      b.cm |= CbB::i_unit | CbB::i_mb;
      b.sg |= CbB::i_unit;
      b.sm |= CbB::i_trigger;
      b.fluid = 2;
    } else {
      b.sg |= CbB::i_visible;
    }
  } else if (is_trigger) {
    b.sg |= CbB::i_trigger;
    b.sm |= CbB::i_trigger;
    // These two scripts give a trigger collision bits; touch scripts work through the sensor bits
    // below instead.
    if (!o.on_action.empty() || !o.on_hit.empty()) {
      b.cg |= CbB::i_trigger;
      b.cm |= CbB::i_trigger;
    }
    if (!o.on_touch.empty() || !o.on_player_touch.empty()) {
      b.sensor = true;
      if (!o.on_touch.empty()) b.sm |= CbB::i_unit;
      if (!o.on_player_touch.empty()) b.sm |= CbB::i_player;
    }
  }
  return b;
}

// Holds the room's callbacks through one handler: the script a handler runs may drop them.
template <void (CbB::*H)(const InteractionEvent&) const>
std::function<void(const InteractionEvent&)> Hold(const std::weak_ptr<const CbB>& weak) {
  return [weak](const InteractionEvent& e) {
    // After the callbacks are dropped the lock fails and a late event does nothing.
    if (std::shared_ptr<const CbB> self = weak.lock()) ((*self).*H)(e);
  };
}

std::shared_ptr<Unit> UnitOf(const std::shared_ptr<PhysBody>& b) {
  std::shared_ptr<OnS> o = b ? Fzx::OnsOf(*b) : nullptr;
  // The type check is what makes the static cast below valid; a body without an owner gives null
  // as well.
  if (!o || o->on_type != OnS::UNIT) return nullptr;
  return std::static_pointer_cast<Unit>(o);
}

std::shared_ptr<OnS> ObjectOf(const std::shared_ptr<PhysBody>& b) { return b ? Fzx::OnsOf(*b) : nullptr; }
}  // namespace

void CbB::Init(PhysSpace& space) {
  action_mask = i_actor_mask | i_actor_group;
  suppot_mask = i_mb | i_unit;
  for (CbType* t : {&scope, &onscreen, &player, &ontouch, &onplayertouch, &unit, &trigger, &penetrator})
    *t = CbType::Make();
  std::weak_ptr<const CbB> me = weak_from_this();
  // Without a shared owner the weak pointer would be empty and every handler would silently do
  // nothing, so this fails loudly instead.
  if (me.expired()) throw std::logic_error("CbB::Init: the callbacks must be held by a shared_ptr (std::make_shared)");
  using P = InteractionPhase;
  using K = InteractionKind;
  // ONGOING repeats for as long as the contact lasts, so crush damage builds up; the other
  // listeners fire on a beginning or an end.
  space.AddListener({P::ONGOING, K::COLLISION, penetrator, unit, Hold<&CbB::OnPenetration>(me)});
  space.AddListener({P::BEGIN, K::SENSOR, scope, onscreen, Hold<&CbB::InScope>(me)});
  space.AddListener({P::END, K::SENSOR, scope, onscreen, Hold<&CbB::OutScore>(me)});
  space.AddListener({P::BEGIN, K::COLLISION, onplayertouch, player, Hold<&CbB::OnPlayerTouch>(me)});
  space.AddListener({P::BEGIN, K::COLLISION, ontouch, unit, Hold<&CbB::OnTouch>(me)});
  space.AddListener({P::BEGIN, K::SENSOR, unit, trigger, Hold<&CbB::OnTriggerTouch>(me)});
  space.AddListener({P::BEGIN, K::SENSOR, player, trigger, Hold<&CbB::OnPlayerTouchTrigger>(me)});
}

void CbB::SetScope(PhysBody& b) const {
  b.AddCbType(scope);
  InteractionFilter f;
  // The view senses but doesn't collide, so it can't push anything.
  f.collision_group = f.collision_mask = 0;
  f.sensor_group = i_visible;
  f.sensor_mask = i_scope;
  b.SetFilter(f);
}

InteractionFilter CbB::FilterOf(const OnS& o) const {
  Bits w = Work(o);
  InteractionFilter f;
  f.collision_group = w.cg;
  f.collision_mask = w.cm;
  f.sensor_group = w.sg;
  f.sensor_mask = w.sm;
  return f;
}

void CbB::SetSmarter(OnS& o) const {
  PhysBody* b = o.f_body.get();
  if (!b) return;
  Bits w = Work(o);
  bool is_trigger = o.on_type == OnS::TRIGGER;
  if (!is_trigger) b->AddCbType(onscreen);
  if (o.on_type == OnS::UNIT) {
    if (o.player) b->AddCbType(player);
    if (o.solid) {
      b->AddCbType(unit);
      // Strictly heavier than the limit: a mass of exactly 500 doesn't crush.
      if (o.mass > PENETRATOR_MASS) b->AddCbType(penetrator);
    }
  }
  if (is_trigger && w.sensor) {
    // Turns just the first shape into a sensor. A trigger without touch scripts skips this and
    // gets no trigger type.
    if (!b->Shapes().empty()) b->Shapes().front()->SetSensor(true);
    b->AddCbType(trigger);
  }
  // Triggers are left out because their touches arrive through the sensor listeners, not the
  // collision ones.
  if (!is_trigger) {
    if (!o.on_touch.empty()) b->AddCbType(ontouch);
    if (!o.on_player_touch.empty()) b->AddCbType(onplayertouch);
  }
  b->SetFilter(FilterOf(o));
  if (o.on_type != OnS::UNIT) return;
  auto& u = static_cast<Unit&>(o);
  if (!u.compaunder || !u.f_compaund) return;
  InteractionFilter further;
  further.collision_group = w.cg;
  further.collision_mask = w.cm;
  // The further bodies sense nothing, so a compound meets the view and triggers through its main
  // body alone and isn't reported once per part.
  further.sensor_group = further.sensor_mask = 0;
  further.fluid_group = further.fluid_mask = w.fluid;
  // The main body may be in this list too; skipping it keeps the filter set above.
  for (const auto& part : u.f_compaund->bodies)
    if (part && part.get() != b) part->SetFilter(further);
}

void CbB::Draw(OnS& o, bool add) {
  if (o.on_type == OnS::MB) {
    auto& mb = static_cast<MapBit&>(o);
    GrubwickTheGame::services.map_bit_field(mb, add);
  } else if (o.on_type == OnS::UNIT) {
    auto& u = static_cast<Unit&>(o);
    GrubwickTheGame::services.unit_field(u, add);
  }
}

void CbB::InScope(const InteractionEvent& e) const {
  // The view is registered as the first party, so the object to draw is the second.
  if (std::shared_ptr<OnS> o = ObjectOf(e.second)) Draw(*o, true);
}

void CbB::OutScore(const InteractionEvent& e) const {
  if (std::shared_ptr<OnS> o = ObjectOf(e.second)) Draw(*o, false);
}

void CbB::Run(const std::shared_ptr<OnS>& o, const std::string& event, const std::shared_ptr<OnS>& other) {
  const std::string* line = o ? o->EventByName(event) : nullptr;
  if (!line || line->empty()) return;  // a touch runs only a script of its own kind
  GrubwickTheGame::services.run_script_with(o, event, other);
}

void CbB::OnPlayerTouch(const InteractionEvent& e) const { Run(ObjectOf(e.first), "on_player_touch", ObjectOf(e.second)); }

void CbB::OnTouch(const InteractionEvent& e) const { Run(ObjectOf(e.first), "on_touch", ObjectOf(e.second)); }

// Here the trigger, which owns the script, is the second party, the reverse of OnTouch.
void CbB::OnTriggerTouch(const InteractionEvent& e) const { Run(ObjectOf(e.second), "on_touch", ObjectOf(e.first)); }

void CbB::OnPlayerTouchTrigger(const InteractionEvent& e) const {
  Run(ObjectOf(e.second), "on_player_touch", ObjectOf(e.first));
}

void CbB::OnPenetration(const InteractionEvent& e) const {
  std::shared_ptr<Unit> heavy = UnitOf(e.first), pressed = UnitOf(e.second);
  if (!heavy || !pressed || heavy == pressed) return;
  // Equal masses do no harm, and neither does pressing a unit without hp_basic.
  if (!(pressed->hp_basic > 0) || !(pressed->mass < heavy->mass)) return;
  PhysVec v = e.first->Velocity();
  bool fast = std::hypot(v.x, v.y) > CRUSH_SPEED;
  for (const ContactPoint& c : e.contacts) {
    // Counts a contact only when it is deeper than a third of the pressed unit's height, and each
    // such contact hurts separately. With height 30, depth 12 and 100 hp, a slow press leaves 40;
    // a fast one halves to 50 first and ends at -10.
    if (!(c.depth > pressed->height / 3.0)) continue;
    if (fast) pressed->hp /= 2;
    pressed->hp -= 5 * c.depth;
  }
}
