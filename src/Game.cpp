#include "Game.h"

#include "amap/Map.h"
#include "amap/MapGenerator.h"

#include "amap/LightMapCreator.h"
#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/FieldGuiLogic.h"
#include "game_core/Logic.h"
#include "parts/fx/Fxs.h"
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
#include "hard_inputs/mmenu/MainMenuKB.h"
#include "sys/HardInput.h"
#include "sys/ScreenGame.h"
#include "sys/RoundRandom.h"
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
std::shared_ptr<MicroGame> Game::microgame;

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

// What the lower layers need of the round: the effect numbers of the unit catalogue (the effect table is
// static, and the round reads the catalogue before it builds its effects), the current hero's skill and
// the rising coin text for the wallet, the round's room and speed for the light map.
static void WireRound() {
  if (!Unit::FxIdOf) Unit::FxIdOf = &Fxs::IdOf;
  if (Game::coiner && !Game::coiner->hero_skill) Game::coiner->hero_skill = [] { return Gh::CurrentUmanSkill(); };
  if (Game::coiner && !Game::coiner->coin_fx)
    Game::coiner->coin_fx = [](int amount, double x, double y) {
      if (Game::g && Game::g->logic && Game::g->logic->gui_logic)
        Game::g->logic->gui_logic->AddCoindAdd(x, y, "p" + std::to_string(amount));
    };
  if (!SounDuck::random) SounDuck::random = [] { return RoundRandom::Num(); };
  if (!LightMapCreator::Mult) LightMapCreator::Mult = [] { return Gh::MULT; };
  if (!LightMapCreator::GameRoom)
    LightMapCreator::GameRoom = []() -> std::shared_ptr<Room> {
      return Game::g && Game::g->map ? Game::g->map->room : nullptr;
    };
  // A micro-game over a paused round hands the input back to the round when it ends.
  if (!MicroGame::resume_round)
    MicroGame::resume_round = [] {
      if (Game::g && Game::g->logic) Game::g->logic->Pause(false);
    };
}

// What the system layer needs of the managers: for the screen switcher the first-run reset, the music,
// the player's season list, the map generator and the map store; for the input hub and the virtual cursor
// the player's pad record and settings (the screen scales get theirs from User itself); the menu's input
// object. A hook that is already set (a stand-in of a headless test) is kept.
void Game::WireServices() {
  WireRound();
  if (!PadControls::release_controllers)
    PadControls::release_controllers = [] {
      if (Sys::hardInput) Sys::hardInput->UnsetAllControllers();
    };
  if (!FakeMouse::enabled) FakeMouse::enabled = [] { return !user || user->settings.fake_mouse; };
  Executer::Services& s = Executer::services;
  if (!s.install_input) s.install_input = [](int target) {
    if (target != Executer::MAIN_MENU || !Sys::hardInput) return;
    Sys::hardInput->SetInputObject(std::make_shared<MainMenuKB>());
    Sys::hardInput->SetBackFunction([] {
      if (mainMenu) mainMenu->GoToPrevPage();
    });
  };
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
  if (auto running = microgame) running->FullClean();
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
  Unit::FxIdOf = nullptr;
  LightMapCreator::Mult = nullptr;
  LightMapCreator::GameRoom = nullptr;
  GrubwickTheGame::services = {};
  SounDuck::random = nullptr;
  Uman::ForgetFaces();  // read from the application folder of the run that read it
  Unit::Params = Unit::BASIC_PARAMS;  // grows with the field names of the unit files a run reads
  Clean(false);
  MicroGame::resume_round = nullptr;
  MicroGame::random = nullptr;
  Gh::ResetForTests();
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
