#include "game_core/MapLogic.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "amap/MapBit.h"
#include "game_core/FxLogic.h"
#include "game_core/Logic.h"
#include "parts/weapons/Bullet.h"
#include "parts/weapons/FieldBullet.h"
#include "amap/Map.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/screen/Field.h"

void MapLogic::Frame() {}

void MapLogic::RoomSwitch() {
  firedmapbits.clear();
  GrubwickTheGame* g = Game::g;
  if (!g || !g->map || !g->map->room) return;
  if (g->field) g->field->DrawWater();
  Gh::WATER = g->map->room->water_level;
}

void MapLogic::KillMapBit(const std::shared_ptr<MapBit>& mb, bool) {
  GrubwickTheGame* g = Game::g;
  if (!mb || !g || !g->map || !g->map->room) return;
  if (g->logic && g->logic->fx_logic && mb->bit)
    g->logic->fx_logic->OnsDeath(*mb, mb->bit->material_id, mb->bit->custom_material_id, 1);
  firedmapbits.erase(std::remove(firedmapbits.begin(), firedmapbits.end(), mb), firedmapbits.end());
  if (!mb->on_death.empty()) GrubwickTheGame::services.run_script(mb, "on_death");
  if (g->field && mb->visual) g->field->MapBitField(*mb, false);
  if (g->fzx && mb->f_body) g->fzx->DrawMb(*mb, false);
  if (g->map && g->map->room && g->map->GetMapBit(int(mb->x), int(mb->y), mb->z) == mb)
    g->map->SwitchMapBit(int(mb->x), int(mb->y), mb->z, 0, 1, nullptr);
}

void MapLogic::BulletHitMapBit(FieldBullet& b, MapBit& mb) {
  GrubwickTheGame* g = Game::g;
  if (!g || !g->logic) return;
  if (mb.visual && g->logic->fx_logic && mb.bit)
    g->logic->fx_logic->Chipper(std::atan2(b.vec.y, b.vec.x) - M_PI, std::hypot(b.vec.x, b.vec.y), b.x, b.y,
                                std::trunc(b.damage / 10.0), mb.bit->material_id, mb.bit->custom_material_id);
  if (mb.bit && mb.bit->fire && b.bullet && b.bullet->add_fire > 0) {
    mb.infire += b.bullet->add_fire;
    auto self = std::static_pointer_cast<MapBit>(mb.shared_from_this());
    if (std::find(firedmapbits.begin(), firedmapbits.end(), self) == firedmapbits.end()) firedmapbits.push_back(self);
  }
  if (mb.hp_basic > 0) {
    mb.hp -= b.damage * (b.bullet ? b.bullet->block_damage_mult : 1);
    if (mb.hp <= 0) KillMapBit(std::static_pointer_cast<MapBit>(mb.shared_from_this()));
  }
}
