/*
 * Fires one instant beam in a fixed order: direction and length are drawn, the ray cast picks a
 * target, the target takes the hit, and only then are the light, the beam picture and the end
 * spark made. The hit comes before the drawing because it may run scripts that change the room.
 * `length` links the steps: it starts as the full range and is cut to the target's distance.
 */
#include "game_core/RayShot.h"

#include <cmath>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Light.h"
#include "amap/Map.h"
#include "amap/MapBit.h"
#include "amap/Room.h"
#include "amap/Unit.h"
#include "game_core/FieldRay.h"
#include "game_core/FxLogic.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/LightLogic.h"
#include "game_core/Logic.h"
#include "game_core/MapLogic.h"
#include "game_core/RoomChanges.h"
#include "game_core/UnitsLogic.h"
#include "game_core/fzxphys/Fzx.h"
#include "parts/fx/Fxs.h"
#include "parts/weapons/FieldBullet.h"
#include "parts/weapons/Weapon.h"
#include "platform/physics/PhysSpace.h"
#include "sys/RoundRandom.h"

RayShot::RayShot(const Weapon& gun, double x, double y, double direction, int team, const std::shared_ptr<Uman>& hero) {
  GrubwickTheGame* g = Game::g;
  if (!g || !Logic::Now() || !g->map || !g->map->room || !gun.bullets) return;
  const Bullet& proto = *gun.bullets;
  // Centres the spread on the aim: with a scatter of 0.2, a draw of 0.25 turns the beam by -0.05
  // and one of 0.5 leaves it as it is.
  if (gun.scatter != 0) direction += RoundRandom::Num() * gun.scatter - gun.scatter / 2;
  double length = gun.speed_add + proto.speed_or_range + (proto.speed_var != 0 ? RoundRandom::Num() * proto.speed_var : 0);
  const std::shared_ptr<Room> room = g->map->room;

  std::vector<RayHit> hits;
  if (g->fzx) hits = g->fzx->RayCastMult(x, y, direction, length);
  std::shared_ptr<OnS> target;
  for (const RayHit& h : hits) {
    std::shared_ptr<OnS> o = h.body ? Fzx::OnsOf(*h.body) : nullptr;
    if (!o) continue;
    // Tiles stop the beam whatever the team; units of the shooter's team and other objects are
    // passed over. The first match wins, so this relies on the hits coming nearest first.
    if (o->on_type == OnS::MB || (o->on_type == OnS::UNIT && static_cast<Unit&>(*o).team_id != team)) {
      target = o;
      length = h.distance;
      break;
    }
  }
  const PhysVec end{std::cos(direction) * length, std::sin(direction) * length};
  if (target) {
    // Chips of the hit fly back along the beam: the record's velocity is the whole beam.
    std::shared_ptr<FieldBullet> hit = gun.GetRayBuller(x + end.x, y + end.y, end);
    hit->team = team;
    hit->umn = hero;
    Logic& logic = *Logic::Now();
    // Taken right before the hit, so that only changes made while the hit is handled count.
    const RoomChanges stamp;
    if (target->on_type == OnS::UNIT && logic.units_logic)
      logic.units_logic->BulletHitUnit(*hit, static_cast<Unit&>(*target));
    else if (target->on_type == OnS::MB && logic.map_logic)
      logic.map_logic->BulletHitMapBit(*hit, std::static_pointer_cast<MapBit>(target));
    // A script of the target may have left the room or ended the round: the beam is not drawn there.
    if (stamp.Changed()) return;
  }
  if (Gh::ACTIVE_LIGHT) {
    auto light = std::make_shared<Light>(Light::ray_lt, x, y, direction, 0xFFFFFF, "", 0.5, 0, 1, 1,
                                         LightLogic::ALPHA_DOWN);
    light->data.Set(Data::SLOT_1, 0.05);
    // Already cut to the target's distance, so the line of light ends where the beam does.
    light->data.Set(Data::SLOT_2, length);
    room->lights.push_back(light);
  }
  FieldRay::Make("bl_" + proto.sprite, x, y, direction, length, proto.pivot_y);
  if (FxLogic* fx = Logic::Of<FxLogic>()) fx->PlaceFx(x + end.x, y + end.y, 0, Fxs::BLINK_SMALL_ID);
}
