/*
 * Draws a bonus name by chance, makes a unit of that name, stores its kind number in the BONUS
 * slot for the pickup command and launches it upwards.
 */
#include "amap/scripts/AddBonus.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Unit.h"
#include "amap/scripts/ScriptServices.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "parts/skills/Skills.h"
#include "platform/physics/PhysBody.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/User.h"
#include "sys/RoundRandom.h"

int AddBonus::KindOf(const std::string& name) {
  if (name == "gun") return 1;
  if (name == "health") return 2;
  if (name == "coins") return 3;
  if (name == "qv") return 4;
  return 0;
}

AddBonus::AddBonus(MapPoint at, OnsScript* run) {
  GrubwickTheGame* g = Game::g;
  const bool native = g && g->roundStarter && g->roundStarter->native_round;
  double chance = native ? QV_CHANCE : 0;
  // The odds are 0.05 in a native round and 0.1 with the lucky skill; the >= 0 test keeps a
  // negative skill index from matching.
  if (native && Skills::lucky >= 0 && Gh::CurrentUmanSkill() == Skills::lucky) chance *= 2;
  std::string name;
  if (RoundRandom::Num() < chance) {
    name = "qv";
  } else {
    std::vector<std::string> kinds = {"health"};
    if (native) kinds.push_back("coins");
    if (!Game::user || Game::user->settings.bonus_weapon) kinds.push_back("gun");
    // With three kinds a draw of 0.5 gives 1.5, so index 1, "coins"; the min keeps a draw of 1
    // inside the list.
    name = kinds[std::min(kinds.size() - 1, size_t(RoundRandom::Num() * double(kinds.size())))];
  }
  auto bonus = std::make_shared<Unit>(name, at.x, at.y, 0, 1);
  bonus->data.Set(Data::BONUS, KindOf(name));
  ScriptServices::services.SetUnit(bonus);
  // As y grows downwards, this angle points up: the velocity comes to about (0, -150).
  const double up = 3 * M_PI / 2;
  if (bonus->f_body) bonus->f_body->SetVelocity({JUMP * std::cos(up), JUMP * std::sin(up)});
}
