/*
 * Applies burning, damage, picture and bounce to one unit; the kind word has no influence.
 */
#include "amap/scripts/Hitterster.h"

#include <cmath>

#include "amap/Unit.h"
#include "amap/scripts/ScriptServices.h"
#include "parts/fx/Fxs.h"
#include "platform/physics/PhysBody.h"

Hitterster::Hitterster(const std::shared_ptr<Unit>& unit, const std::string&, OnsScript* run) {
  if (!unit) return;
  unit->infire += 3;
  unit->hp -= unit->hp_basic / 4;
  ScriptServices::services.PlaceFx(unit->x, unit->y, 0, Fxs::BIGBLOW_ID);
  if (unit->f_body && unit->f_body->Kind() == BodyKind::DYNAMIC) {
    PhysVec v = unit->f_body->Velocity();
    // Negating the angle flips the vertical part: a fall at (0, 200) becomes (0, -360). A resting
    // body has angle 0 and is sent to the right.
    const double angle = -std::atan2(v.y, v.x);
    unit->f_body->SetVelocity({BOUNCE * std::cos(angle), BOUNCE * std::sin(angle)});
  }
}
