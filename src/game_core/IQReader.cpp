#include "game_core/IQReader.h"

#include <cmath>

#include "Game.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "platform/physics/PhysBody.h"

void IQReader::TechFrame() {
  const PlayerLogic* p = Game::g && Game::g->logic ? Game::g->logic->player_logic.get() : nullptr;
  plr = p && p->mainunit;
  if (!plr) return;
  const Unit& u = *p->mainunit;
  PhysVec at = u.f_body ? u.f_body->Position() : PhysVec{u.x, u.y};
  x_plr = int(std::trunc(at.x));
  y_plr = int(std::trunc(at.y));
}

void IQReader::Frame(Unit&) {}

void IQReader::OnHit(Unit& u) {
  constexpr int WALKER = 101, WALKER_HUNT = 102;
  if (u.iq == WALKER) u.iq = WALKER_HUNT;
}
