#include "sys/Executer.h"

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "map_editor/MapEditor.h"
#include "menu/SmallMenu.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/Season.h"
#include "playerdata/User.h"
#include "sys/Display.h"
#include "sys/HardInput.h"
#include "sys/LoaderSWF.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"
#include "sys/fonts/RastTextField.h"

Executer::Services Executer::services;

void Executer::RunEditor(bool debugger) {
  editor_debug = debugger;
  current_run_target = EDITOR;
  StartLoading();
}

void Executer::RunGameGenerator(const std::string& s, const std::string& w, int n) {
  seed = s;
  world = w;
  size = n;
  current_run_target = GENERATOR;
  StartLoading();
}

void Executer::RunGame(const std::string& s, int ep) {
  season = s;
  episode = ep;
  current_run_target = SEASON;
  StartLoading();
}

void Executer::RunMainMenu(int page) {
  menu_page = page;
  current_run_target = MAIN_MENU;
  StartLoading();
}

void Executer::RunGameFromString(const std::string& map, std::shared_ptr<RoundStarter> starter) {
  map_string = map;
  round_starter = std::move(starter);
  current_run_target = FROM_STRING;
  StartLoading();
}

void Executer::StartLoading() {
  // Fewer than two runs or an older data version; a profile of a newer version is kept as it is.
  if (Game::user && Game::user->profile && Game::user->profile->NeedsFirstRun() && services.first_run)
    services.first_run();
  if (Sys::hardInput) Sys::hardInput->UnsetHardInputObject();
  if (services.cursor) services.cursor(false);
  Sys::Out("Starting EXECUTER for code " + std::to_string(current_run_target), "Game.Executer");

  auto label = RastTextField::Make("loading_" + std::to_string(current_run_target));
  label->scale_x = label->scale_y = 2;

  // The sheet's callback owns the switch until its build step.
  std::shared_ptr<Executer> self(this);
  auto loader = std::make_shared<LoaderSWF>([self] { self->OnScreenIsReady(); }, label);
  if (Sys::screen && Sys::screen->swf) {
    Sys::screen->swf->CleanLoader();
    Sys::screen->swf->AddToLoader(loader);
  }
  loader->RunLoader();
}

void Executer::MakeRound(const std::string& map, std::shared_ptr<RoundStarter> starter) {
  Game::g = new GrubwickTheGame(map, std::move(starter));
}

void Executer::OnScreenIsReady() {
  Sys::Clean();
  Game::Clean(false);
  if (Sys::screen) Sys::screen->SetScreen(false);
  if (Game::screen) Game::screen->SetSizes();

  switch (current_run_target) {
    case EDITOR:
      Sys::Out("Loading everything for editor", "Game.Executer");
      Game::editor = new MapEditor(editor_debug);
      if (services.install_input) services.install_input(EDITOR);
      if (services.music) services.music(false);
      break;
    case GENERATOR: {
      Sys::Out("Making generated map", "*");
      std::string map = services.generate_map ? services.generate_map(seed, world, size) : "";
      MakeRound(map, std::make_shared<RoundStarter>(40));
      break;
    }
    case SEASON: {
      Sys::Out("Will try run season: " + season + " ep: " + std::to_string(episode), "*");
      Season* found = services.find_season ? services.find_season(season) : nullptr;
      if (found) {
        std::string map = services.open_map ? services.open_map(found->name, episode, found->native_pack) : "";
        MakeRound(map, std::make_shared<RoundStarter>(found->native_pack ? 10 : 20, found, episode));
      } else {
        (new Executer())->RunMainMenu();
      }
      break;
    }
    case MAIN_MENU:
      Sys::Out("Starting Game main menu", "Game.Executer");
      if (services.music) services.music(true);
      Game::mainMenu = new SmallMenu();
      Game::mainMenu->GoToPage(menu_page);
      if (services.install_input) services.install_input(MAIN_MENU);
      if (services.cursor) services.cursor(true);
      break;
    case FROM_STRING:
      MakeRound(map_string, round_starter);
      break;
    default:
      break;
  }
  if (Sys::screen && Sys::screen->swf) Sys::screen->swf->CleanLoader();
}
