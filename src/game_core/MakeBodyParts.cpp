/*
 * Breaks a dying unit into dynamic units, placed on a circle around it and thrown outward. Each
 * takes its material and a share of its hit points and mass from the dying unit and is handed to
 * UnitsLogic. The velocity comes last, since the body is looked for only after SetUnit.
 */
#include "game_core/MakeBodyParts.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "amap/Materials.h"
#include "amap/Unit.h"
#include "amap/UnitVisualType.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/OnFrame.h"
#include "game_core/UnitsLogic.h"
#include "platform/physics/PhysBody.h"
#include "sys/RoundRandom.h"

MakeBodyParts::MakeBodyParts(const Unit& dying) {
  UnitsLogic* units = Logic::Of<UnitsLogic>();
  if (!units || !dying.body_parts) return;
  const std::vector<UnitPart> parts = *dying.body_parts;  // the walk must not follow a list that changes
  // The count field may claim more parts than the list holds; the list bounds the walk.
  const size_t n = std::min(parts.size(), size_t(std::max(0, dying.total_body_parts)));
  for (size_t i = 0; i < n; ++i) {
    const UnitPart& part = parts[i];
    // One random angle sets the offset, the rotation and the flight direction, so a part flies
    // straight away from the centre.
    const double angle = RoundRandom::Num() * 2 * M_PI;
    const double ox = std::cos(angle) * dying.pivot_y, oy = std::sin(angle) * dying.pivot_y;
    auto u = std::make_shared<Unit>(dying.name + "part", dying.x + ox, dying.y + oy, angle, 1, false);
    u->visual_type = UnitVisualType::FORCED;
    u->force_texture = true;
    u->texture = "u" + part.name;
    u->width = part.w;
    u->height = part.h;
    u->pivot_x = part.w / 2.0;
    u->pivot_y = part.h / 2.0;
    u->material = dying.material;
    u->material_id = dying.material_id;
    if (u->material_id == Materials::MEAT) u->on_frame_ID = OnFrame::FX_MEAT_SPARK;
    // A fifth of the basic hit points, rounded up and capped at 30: 12 gives 3, 200 gives 30.
    u->hp = u->hp_basic = std::min(30.0, std::ceil(dying.hp_basic * 0.2));
    u->allow_rotation = true;
    u->f_type = "dynamic";
    // Never a division by zero: the loop body runs only when total_body_parts is above 0.
    u->mass = dying.mass / double(dying.total_body_parts);
    u->fireproof = true;
    units->SetUnit(u);
    if (u->f_body) {
      const double speed = 100 + RoundRandom::Num() * 100;
      u->f_body->SetVelocity({std::cos(angle) * speed, std::sin(angle) * speed});
    }
  }
}
