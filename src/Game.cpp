#include "Game.h"

#include "amap/Map.h"
#include "amap/MapGenerator.h"

#include "game_core/GrubwickTheGame.h"
#include "map_editor/MapEditor.h"
#include "menu/SmallMenu.h"
#include "microgames/MicroGame.h"
#include "multiplayer/Multiplayer.h"
#include "netco/NetQv.h"
#include "parts/coins/Coiner.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Garderob.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/FinishWeapons.h"
#include "parts/weapons/WeArePons.h"
#include "playerdata/User.h"
#include "snd/SounDuck.h"
#include "sys/Display.h"
#include "sys/Executer.h"
#include "sys/FirstRun.h"
#include "snd/MouseBox.h"
#include "playerdata/Season.h"
#include "hard_inputs/FakeMouse.h"
#include "sys/HardInput.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"
#include "sys/floppy/Floppy.h"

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

void Game::InitGame() {
  Clean(true);
  // Each manager enters itself into the registry from its own constructor; the order matters
  // (User reads the wallet, wardrobe, guns, skills and heroes; ScreenGame reads the user's GUI scale).
  new Coiner();
  new WeArePons();
  new Garderob();
  new Skills();
  new Umanity();
  new User();
  new ScreenGame();
  new Floppy();
  new SounDuck();
  FinishWeapons();
  new Multiplayer();
  if (user && user->profile) user->profile->appruns += 1;
  Sys::Out("Grubwick is ready for PEW PEW PEW!", "Game");
  NetQv().DevSender("first_run");
  WireServices();
  FakeMouse::Install();
  (new Executer())->RunMainMenu(Sys::DEBUG ? 2 : 4);
}

// What the system layer needs of the managers: for the screen switcher the first-run reset, the music,
// the player's season list, the map generator and the map store; for the input hub and the virtual cursor
// the player's pad record and settings (the screen scales get theirs from User itself). A hook that is already set (a stand-in of a headless test) is kept.
void Game::WireServices() {
  if (!PadControls::release_controllers)
    PadControls::release_controllers = [] {
      if (Sys::hardInput) Sys::hardInput->UnsetAllControllers();
    };
  if (!FakeMouse::enabled) FakeMouse::enabled = [] { return !user || user->settings.fake_mouse; };
  Executer::Services& s = Executer::services;
  if (!s.first_run) s.first_run = [] { FirstRun(); };
  if (!s.music) s.music = [](bool play) {
    if (!sound || !sound->music) return;
    if (play) {
      sound->music->Play();
    } else {
      sound->music->Stop();
    }
  };
  if (!s.find_season) s.find_season = [](const std::string& name) -> Season* {
    if (!user) return nullptr;
    for (const auto& season : user->seasons.AllSeasons())
      if (season && season->name == name) return season.get();
    return nullptr;
  };
  if (!s.generate_map) s.generate_map = [](const std::string& seed, const std::string& world, int size) {
    return MapGenerator(seed, world, size).GetMap();
  };
  if (!s.open_map) s.open_map = [](const std::string& season, int episode, bool native_pack) {
    return disk ? disk->OpenMap(season, episode, native_pack) : std::string();
  };
}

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
    // The map store is dropped with the user; the next InitGame makes a new one.
    delete disk;
    disk = nullptr;
  }
  if (Sys::hardInput) Sys::hardInput->UnsetHardInputObject();
  if (Sys::screen) {
    Sys::screen->color_stage();
    Sys::screen->CleanStages();
  }
  Sys::Out("Full game cleaning", "Good bye! :*");
  Sys::Clean();
}

void Game::ResetForTests() {
  FakeMouse::ResetForTests();
  Executer::services = {};
  PadControls::release_controllers = nullptr;
  ScreenGame::player_setting = nullptr;
  Map::PlayerId = nullptr;
  Uman::ForgetFaces();  // read from the application folder of the run that read it
  Clean(false);
  delete user;
  user = nullptr;
  delete screen;
  screen = nullptr;
  delete disk;
  disk = nullptr;
  delete coiner;
  coiner = nullptr;
  delete wp;
  wp = nullptr;
  delete garderob;
  garderob = nullptr;
  delete skill;
  skill = nullptr;
  delete uman;
  uman = nullptr;
  delete sound;
  sound = nullptr;
  delete mp;
  mp = nullptr;
}
