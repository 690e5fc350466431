#include "game_core/GrubwickTheGame.h"

#include "Game.h"
#include "playerdata/RoundStarter.h"

GrubwickTheGame::GrubwickTheGame(const std::string& map, std::shared_ptr<RoundStarter> starter)
    : map_text(map), roundStarter(starter ? std::move(starter) : std::make_shared<RoundStarter>(20)) {
  Game::g.Enter(this);
}

GrubwickTheGame::~GrubwickTheGame() { Game::g.Leave(this); }
