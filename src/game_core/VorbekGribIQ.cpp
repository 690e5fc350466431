/*
 * Makes a boss hover and shoot, one frame per constructed object. The object itself holds no
 * state: the hover line and two countdowns live in the unit's data, so they last from frame to
 * frame.
 */
#include "game_core/VorbekGribIQ.h"

#include <cmath>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Unit.h"
#include "game_core/FxLogic.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/IQReader.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/RayShot.h"
#include "parts/fx/Fxs.h"
#include "parts/weapons/WeArePons.h"
#include "parts/weapons/Weapon.h"
#include "sys/RoundRandom.h"

namespace {
constexpr const char* HOVER = "pivy";  // data key: the y of the hover line
constexpr double RIM = 48;             // px from the centre where surface rays start

void Ray(const char* gun, double x, double y, double direction, int team) {
  WeaponPtr w = Game::wp ? Game::wp->Gun(gun) : nullptr;
  if (w) RayShot shot(*w, x, y, direction, team, nullptr);
}
}  // namespace

VorbekGribIQ::VorbekGribIQ(Unit& u) {
  PhysVec at = IQReader::BodyAt(u);
  // On the first frame the current y becomes the hover line, and a shot is fired that also sets
  // the first countdown.
  if (!u.data.Has(HOVER)) {
    SurfaceShot(u);
    u.data.Set(HOVER, at.y);
  }
  // Worked out from the stored line and not from the last y, so the bobbing can't drift: a line at
  // 300 gives 264 to 336.
  at.y = u.data.Get(HOVER).Num() + std::sin(Gh::TIME) * 36;
  IQReader::Place(u, at);
  u.data.Set(Data::SLOT_1, u.data.Num(Data::SLOT_1) - Gh::DELTA);
  u.data.Set(Data::SLOT_2, u.data.Num(Data::SLOT_2) - Gh::DELTA);
  if (u.data.Num(Data::SLOT_1) <= 0) SurfaceShot(u);
  if (u.data.Get(Data::RAGE).Truthy()) RageBack(u);
}

void VorbekGribIQ::SurfaceShot(Unit& u) {
  u.data.Set(Data::SLOT_1, 0.5 + RoundRandom::Num());
  const double a = RoundRandom::Num() * 2 * M_PI;
  const PhysVec at = IQReader::BodyAt(u);
  // The same angle sets the start point and the direction, so the ray leaves straight outwards.
  Ray("rak2000", at.x + std::cos(a) * RIM, at.y + std::sin(a) * RIM, a, u.team_id);
}

void VorbekGribIQ::RageBack(Unit& u) {
  // Removed before the player check, so a hit is used up even when there is nobody to aim at.
  u.data.Remove(Data::RAGE);
  u.data.Set(Data::SLOT_2, 1);
  const PlayerLogic* p = Logic::Of<PlayerLogic>();
  if (!p || !p->mainunit) return;
  const PhysVec at = IQReader::BodyAt(u);
  Ray("fantom_tr", at.x, at.y, std::atan2(p->player_y - at.y, p->player_x - at.x), u.team_id);
  if (FxLogic* fx = Logic::Of<FxLogic>()) fx->PlaceFx(at.x, at.y, 0, Fxs::IdOf("blink"));
}
