#include "Game.h"

#include "game_core/GrubwickTheGame.h"
#include "map_editor/MapEditor.h"
#include "menu/SmallMenu.h"
#include "microgames/MicroGame.h"
#include "playerdata/User.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"

ScreenGame* Game::screen = nullptr;
User* Game::user = nullptr;
Floppy* Game::disk = nullptr;
Coiner* Game::coiner = nullptr;
WeArePons* Game::wp = nullptr;
Garderob* Game::garderob = nullptr;
Skills* Game::skill = nullptr;
Umanity* Game::uman = nullptr;
SounDuck* Game::sound = nullptr;
Multiplayer* Game::mp = nullptr;
SmallMenu* Game::mainMenu = nullptr;
MapEditor* Game::editor = nullptr;
GrubwickTheGame* Game::g = nullptr;
MicroGame* Game::microgame = nullptr;

void Game::InitGame() { Clean(true); }

void Game::Clean(bool total) {
  if (mainMenu) {
    mainMenu->Clean();
    delete mainMenu;
    mainMenu = nullptr;
  }
  if (editor) {
    editor->Clean();
    delete editor;
    editor = nullptr;
  }
  if (g) {
    g->Clean();
    delete g;
    g = nullptr;
  }
  if (microgame) microgame->FullClean();
  if (total) {
    Sys::Out("Full game cleaning", "Game");
    if (user) {
      user->Save(false);
      delete user;
      user = nullptr;
    }
    if (screen) {
      screen->Clean();
      delete screen;
      screen = nullptr;
    }
    disk = nullptr;
  }
  Sys::Out("Full game cleaning", "Good bye! :*");
  Sys::Clean();
}
