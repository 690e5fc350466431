/*
 * Makes one light by preset, puts it into the current room's list and keeps a second handle to it
 * in `light`.
 */
#include "game_core/QuickFx.h"

#include "Game.h"
#include "amap/Light.h"
#include "amap/Map.h"
#include "amap/Room.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/LightLogic.h"

namespace {
constexpr uint32_t FLASH_COLOUR = 0xFFFADE;
}

QuickFx::QuickFx(double x, double y, int preset) {
  GrubwickTheGame* g = Game::g;
  if (!g || !g->map || !g->map->room) return;
  light = std::make_shared<Light>(Light::omni, x, y, 0, 0xFFFFFF, "", 1, 0, 1, 1, LightLogic::SCALE_DOWN);
  Light& l = *light;
  // Changes the light through a reference: a preset replaces only colour, scale, alpha and
  // behaviour, and a preset not listed below keeps the values the light was made with.
  auto flash = [&l](double scale, double alpha, int behaviour) {
    l.color = FLASH_COLOUR;
    l.scale_x = l.scale_y = scale;
    l.alpha = alpha;
    l.on_frame_ID = behaviour;
  };
  switch (preset) {
    case LightLogic::FX_BLOW: flash(5, 1, LightLogic::FAST_ALPHA_DOWN); break;
    case LightLogic::FX_FIRE: flash(2, 0.7, LightLogic::FAST_ALPHA_DOWN); break;
    case LightLogic::FX_TINSHOOT: flash(2, 1, LightLogic::FAST_ALPHA_DOWN); break;
    case LightLogic::FX_BIGBLINK: flash(5 * 0.7, 1, LightLogic::BLINKDIE); break;
    default: break;  // a plain white light that shrinks away
  }
  g->map->room->lights.push_back(light);
}
