/*
 * Animates the current room's lights by changing their scale, alpha, rotation or position a little
 * each frame. Frame walks the list and removes spent lights, while Step applies the one behaviour
 * named by on_frame_ID.
 */
#include "game_core/LightLogic.h"

#include <memory>
#include <vector>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Light.h"
#include "amap/Map.h"
#include "amap/Room.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "sys/RoundRandom.h"

void LightLogic::Frame() {
  GrubwickTheGame* g = Game::g;
  if (!g || !g->map || !g->map->room) return;
  Map& map = *g->map;
  std::vector<LightPtr>& lights = map.room->lights;
  // Going backwards, a removal shifts only lights already visited; the bounds test covers a
  // removal that shortens the list further.
  for (size_t i = lights.size(); i-- > 0;) {
    if (i >= lights.size()) continue;
    LightPtr l = lights[i];
    if (!l) continue;
    if (l->on_frame_ID > 0) {
      Step(*l);
      // Tested only for lights with a behaviour, so a still light with alpha 0 stays in the room.
      if (l->scale_x <= 0 || l->alpha <= 0) map.RemoveLight(l);
    }
    if (l->type == Light::ray_lt && l->data.Num(Data::SLOT_1) <= 0) map.RemoveLight(l);
  }
}

void LightLogic::Step(Light& l) {
  const double m = Gh::MULT;
  switch (l.on_frame_ID) {
    case SCALE_DOWN:
      // At normal speed a light of scale 1 is gone after about 20 frames, and after about 5 with
      // the fast variant.
      l.scale_y -= 0.05 * m;
      l.scale_x = l.scale_y;
      break;
    case FAST_SCALE_DOWN:
      l.scale_y -= 0.2 * m;
      l.scale_x = l.scale_y;
      break;
    case ALPHA_DOWN: l.alpha -= 0.03 * m; break;
    case FAST_ALPHA_DOWN: l.alpha -= 0.05 * m; break;
    case BLINKDIE:
      l.alpha -= 0.2 * m;
      l.scale_y *= 1.1;
      l.scale_x = l.scale_y;
      break;
    case ROTATION: {
      // A spin of 0.03 to 0.1 radian a frame, either way, chosen once and kept in the light's slot.
      if (l.data.Num(Data::ROTATION) == 0) {
        double speed = 0.07 * RoundRandom::Num() + 0.03;
        l.data.Set(Data::ROTATION, speed * (RoundRandom::Num() < 0.5 ? 1 : -1));
      }
      l.rotation += l.data.Num(Data::ROTATION) * m;
      break;
    }
    case TRAIN: {
      GrubwickTheGame* g = Game::g;
      l.x -= g->map->room->back_speed;
      // Without a known extent there is nothing to wrap round.
      const Logic* logic = Logic::Now();
      if (logic && logic->HasExtent() && l.x < logic->min_x) l.x = logic->max_x;
      break;
    }
    default: break;  // BLINK, ALPHA_DOWN_SCALE_UP and unknown numbers keep their look
  }
}
