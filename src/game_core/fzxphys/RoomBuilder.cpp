/*
 * Fills a physics space from a room in one constructor call: callbacks first, then the view
 * sensor, the extent, gravity, the tile bodies, and last the triggers and units. The extent has
 * two sources. A room whose max_x is NaN has it measured from the bounds of its solid tiles and
 * stored; otherwise the stored values go to the logic. The content box is a separate measure,
 * taken from tile cells, units, triggers and the entry point, and is worked out on every call that
 * has a logic.
 */
#include "game_core/fzxphys/RoomBuilder.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "amap/Map.h"
#include "amap/Room.h"
#include "amap/Trigger.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/fzxphys/CbB.h"
#include "game_core/fzxphys/Fzx.h"

namespace {
// A bound cut to a whole number as the extent keeps it; values past the int range keep the start value.
double Whole(double v, double keep) {
  // The negated test also turns away NaN, which fails both comparisons. Truncation goes towards
  // zero, so -3.7 becomes -3.
  if (!(v > -2147483648.0 && v < 2147483648.0)) return keep;
  return std::trunc(v);
}
// The box round every tile, unit and trigger of the room and the entry point, for the logic.
void ContentBox(const Room& room, double x, double y, Logic& logic) {
  double l = x, t = y, r = x, b = y;
  auto take = [&](double px, double py) {
    if (!std::isfinite(px) || !std::isfinite(py)) return;
    l = std::min(l, px);
    t = std::min(t, py);
    r = std::max(r, px);
    b = std::max(b, py);
  };
  room.field.Walk([&](const TileRef& tile) {
    // Tile positions are cells of 16 units: tile (2, 3) adds the corners (32, 48) and (48, 64).
    take(tile.x * 16.0, tile.y * 16.0);
    take(tile.x * 16.0 + 16, tile.y * 16.0 + 16);
  });
  for (const UnitPtr& u : room.units)
    if (u) take(u->x, u->y);
  for (const TriggerPtr& tr : room.triggers)
    if (tr) {
      take(tr->rect.x, tr->rect.y);
      take(tr->rect.x + tr->rect.width, tr->rect.y + tr->rect.height);
    }
  logic.content_left = l;
  logic.content_top = t;
  logic.content_right = r;
  logic.content_bottom = b;
}
}  // namespace

RoomBuilder::RoomBuilder(Fzx& fzx, Room& room, double w, double h, double x, double y) {
  PhysSpace& space = *fzx.space;
  fzx.cb = std::make_shared<CbB>();
  fzx.cb->Init(space);

  fzx.scope = PhysBody::Make(BodyKind::KINEMATIC);
  fzx.scope->AddBox({0, 0, w, h})->SetSensor(true);
  fzx.MoveScope(x, y);
  fzx.cb->SetScope(*fzx.scope);

  Logic* logic = Logic::Now();
  double min_x = Logic::NO_LEFT, max_x = Logic::NO_RIGHT, max_y = Logic::NO_RIGHT;
  const bool finding = std::isnan(room.max_x);
  if (finding) {
    room.max_x = room.max_y = Logic::NO_RIGHT;
    room.min_x = Logic::NO_LEFT;
  } else if (logic) {
    logic->min_x = room.min_x;
    logic->max_x = room.max_x;
    logic->max_y = room.max_y;
  }
  if (finding && logic) {
    // The search starts from what the logic holds, and tiles can only widen it: min_x falls, max_x
    // and max_y rise.
    min_x = logic->min_x;
    max_x = logic->max_x;
    max_y = logic->max_y;
  }

  space.AddBody(fzx.scope);
  fzx.SetDravity(room.gravity, room.gravity_direction);

  // Every tile gets its body; they join the space together, which keeps the engine's trees shallow.
  BodyList tiles;
  Map::ForEachMapBitInField(
      [&](const MapBitPtr& mb) {
        if (!mb || mb->z == Map::LAYER_LOGIC || !mb->f_me) return;
        std::shared_ptr<PhysBody> body = fzx.PlaceMb(*mb);
        if (!body) return;
        tiles.push_back(body);
        // By now the body is already listed for the space; this test only keeps other layers and
        // non-solid tiles out of the extent.
        if (!finding || mb->z != Map::LAYER_MB_SOLID || !mb->solid) return;
        PhysRect b = body->Bounds();
        min_x = std::min(min_x, Whole(b.x, min_x));
        max_x = std::max(max_x, Whole(b.Right(), max_x));
        max_y = std::max(max_y, Whole(b.Bottom(), max_y));
      },
      room.field);
  space.AddBodies(tiles);

  if (finding) {
    if (logic) {
      logic->min_x = min_x;
      logic->max_x = max_x;
      logic->max_y = max_y;
    }
    room.min_x = min_x;
    room.max_x = max_x;
    room.max_y = max_y;
  }

  if (logic) ContentBox(room, x, y, *logic);

  // Both loops walk a copy, so a draw call that changes the room's own list cannot invalidate the
  // iteration.
  for (const TriggerPtr& t : std::vector<TriggerPtr>(room.triggers))
    if (t) fzx.DrawTrigger(*t, true);
  for (const UnitPtr& u : std::vector<UnitPtr>(room.units))
    if (u) fzx.DrawUnit(*u, true);
}
