/*
 * Holds the round clock and flags, and finds the current hero. The hero is looked up afresh at
 * each call, through the player logic's id, so a change of hero shows at once and callers must
 * expect null.
 */
#include "game_core/Gh.h"

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"

double Gh::TIME = 0;
double Gh::MULT = 0;
double Gh::DELTA = 0;
bool Gh::ACTIVE_LIGHT = false;
bool Gh::LIGHT = false;
int Gh::WATER = 0;
std::map<std::string, std::string> Gh::IGC;

std::shared_ptr<Uman> Gh::CurrentUman() {
  const PlayerLogic* player = Logic::Of<PlayerLogic>();
  if (!player || !Game::uman) return nullptr;
  return Game::uman->Hero(player->current_uman_id);
}

int Gh::CurrentUmanSkill() {
  auto u = CurrentUman();
  return u ? u->skill : -1;
}

void Gh::BeginRound() {
  TIME = MULT = DELTA = 0;
  ACTIVE_LIGHT = LIGHT = false;
  WATER = 0;
}
