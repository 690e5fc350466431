/*
 * Copies a placed tile into a new dynamic unit, taking the look and physics values from the tile's
 * bit and the place, scale and hit points from the tile. The tile is only read.
 */
#include "amap/scripts/MapBitToUnit.h"

#include "amap/MapBit.h"
#include "amap/Unit.h"
#include "amap/scripts/ScriptServices.h"
#include "amap/scripts/ScriptRound.h"
#include "game_core/screen/mapbits/StrMapBit.h"
#include "platform/physics/PhysBody.h"

MapBitToUnit::MapBitToUnit(const std::shared_ptr<MapBit>& tile, OnsScript* run) {
  if (!tile || !tile->bit) return;
  const Bit& bit = *tile->bit;
  // A tile without a body falls back on its pixel point and its stored rotation.
  MapPoint at = tile->f_body ? ScriptRound::BodyPoint(*tile) : ScriptRound::PixelPoint(*tile);
  const double angle = tile->f_body ? tile->f_body->Angle() : tile->rotation;
  auto u = std::make_shared<Unit>("gu_" + tile->name, at.x, at.y, angle, tile->scale, false);
  u->force_texture = true;
  // The picture the field shows for the tile: a bit without auto-tiling keeps edge -1 and has no picture
  // under that key.
  u->texture = StrMapBit::PictureName(*tile);
  u->visual_type = "forced";
  u->width = bit.width;
  u->height = bit.height;
  u->f_shape = bit.f_shape;
  u->mass = bit.mass;
  u->elasticity = bit.elasticity;
  u->friction = bit.friction;
  u->pivot_x = bit.pivot_x;
  u->pivot_y = bit.pivot_y;
  // Together with the dynamic type this lets the unit tumble as well as fall.
  u->allow_rotation = true;
  u->f_type = "dynamic";
  u->hp = u->hp_basic = tile->hp_basic;
  // Handed over last, when picture, size, shape and mass are already filled in.
  ScriptServices::services.SetUnit(u);
}
