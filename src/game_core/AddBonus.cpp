/*
 * Makes one bonus unit and hands it to the units logic; without a running round nothing is made.
 * The kind is stored in the unit's BONUS slot as the number that Bonus switches on.
 */
#include "game_core/AddBonus.h"

#include <string>
#include <vector>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Unit.h"
#include "game_core/Bonus.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/UnitsLogic.h"
#include "parts/skills/Skills.h"
#include "platform/physics/PhysBody.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/User.h"
#include "sys/RoundRandom.h"

AddBonus::AddBonus(MapPoint at) {
  GrubwickTheGame* g = Game::g;
  if (!g || !g->logic || !g->logic->units_logic) return;
  const bool native = g->roundStarter && g->roundStarter->native_round;
  // Outside a native round the chance is 0, so "qv" cannot be drawn there.
  const double qv = native ? (Gh::CurrentUmanSkill() == Skills::lucky ? 0.1 : 0.05) : 0;
  std::string name = "qv";
  if (!(RoundRandom::Num() < qv)) {
    std::vector<std::string> kinds = {"health"};
    if (native) kinds.push_back("coins");
    if (!Game::user || Game::user->settings.bonus_weapon) kinds.push_back("gun");
    // The kinds left share the odds evenly: with health, coins and gun after a 0.05 chance of
    // "qv", each has about 0.317.
    name = kinds[size_t(RoundRandom::Int(0, int(kinds.size()) - 1))];
  }
  auto u = std::make_shared<Unit>(name, at.x, at.y, 0, 1);
  u->data.Set(Data::BONUS, Bonus::KindOf(name));
  g->logic->units_logic->SetUnit(u);
  // The push follows SetUnit and is given only if the unit has a body by then.
  if (u->f_body) u->f_body->SetVelocity({0, -150});
}
