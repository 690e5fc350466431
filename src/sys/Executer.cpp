/*
 * Carries one screen switch from request to finished screen. A run operation stores its target and
 * arguments, then StartLoading unsets the input object, hides the cursor and runs a loading sheet
 * whose callback enters OnScreenIsReady. That cleans the old screen, sizes the stage and calls
 * BuildScreen, which picks the editor, the menu or a round by current_run_target. Rounds pass
 * through MakeRound, and a refused map falls back to the editor or the menu without a second
 * loading sheet.
 */
#include "sys/Executer.h"

#include "Game.h"
#include "sys/Display.h"
#include "sys/HardInput.h"
#include "sys/LoaderSWF.h"
#include "sys/PlayerNotices.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"
#include "sys/fonts/RastTextField.h"

Executer::Services& Executer::services = SysServices::services;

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
  // Must be set before the lambda below copies this object, since later changes would not reach
  // the callback; BackFromRefusedMap reads it from that copy.
  from_editor = Game::editor != nullptr;
  // Fewer than two runs or an older data version; a profile of a newer version is kept as it is.
  if (services.needs_first_run()) services.first_run();
  // Keys and pad controls then reach no object until a new one is installed; the old one is
  // dropped without its UnsetMe being called.
  if (Sys::hardInput) Sys::hardInput->UnsetHardInputObject();
  services.cursor(false);
  Sys::Out("Starting EXECUTER for code " + std::to_string(current_run_target), "Game.Executer");

  auto label = RastTextField::Make("loading_" + std::to_string(current_run_target));
  label->scale_x = label->scale_y = 2;

  // The sheet's callback holds its own copy of the switch until its build step.
  auto loader = std::make_shared<LoaderSWF>([job = *this]() mutable { job.OnScreenIsReady(); }, label);
  if (Sys::screen && Sys::screen->swf) {
    Sys::screen->swf->CleanLoader();
    Sys::screen->swf->AddToLoader(loader);
  }
  loader->RunLoader();
}

bool Executer::MakeRound(const std::string& map, std::shared_ptr<RoundStarter> starter) const {
  // An empty answer means playable; otherwise it is the reason, which goes into the error report
  // while the player gets a fixed notice.
  std::string why = services.map_unplayable(map);
  if (!why.empty()) {
    // A round on a map without ground would let the hero fall for ever: no round, and the player is told.
    Sys::ErrorCatcher(SysError::Make(why, "MapError"), "Map cannot be played, no round started", "Game.Executer");
    PlayerNotices::Post("notice_map_refused");
    return false;
  }
  services.make_round(map, std::move(starter));
  return true;
}

// Builds in place, because OnScreenIsReady has already cleaned the old screen. BuildScreen
// re-enters itself through here at most once, as neither EDITOR nor MAIN_MENU makes a round.
void Executer::BackFromRefusedMap() {
  current_run_target = from_editor ? EDITOR : MAIN_MENU;
  menu_page = PLAY_PAGE;
  BuildScreen();
}

void Executer::OnScreenIsReady() {
  Sys::Clean();
  services.clean_game(false);
  if (Sys::screen) Sys::screen->SetScreen(false);
  if (Game::screen) Game::screen->SetSizes();
  BuildScreen();
  // The sheet comes off last, so that it covers the cleaning and building above.
  if (Sys::screen && Sys::screen->swf) Sys::screen->swf->CleanLoader();
}

void Executer::BuildScreen() {
  switch (current_run_target) {
    case EDITOR:
      Sys::Out("Loading everything for editor", "Game.Executer");
      services.make_editor(editor_debug);
      services.install_input(EDITOR);
      services.music(false);
      break;
    case GENERATOR: {
      Sys::Out("Making generated map", "*");
      std::string map = services.generate_map(seed, world, size);
      if (!MakeRound(map, services.new_starter(40))) BackFromRefusedMap();
      break;
    }
    case SEASON: {
      Sys::Out("Will try run season: " + season + " ep: " + std::to_string(episode), "*");
      std::string map;
      std::shared_ptr<RoundStarter> starter = services.season_round(season, episode, map);
      if (starter) {
        if (!MakeRound(map, std::move(starter))) BackFromRefusedMap();
      } else {
        Executer().RunMainMenu();
      }
      break;
    }
    case MAIN_MENU:
      Sys::Out("Starting Game main menu", "Game.Executer");
      services.music(true);
      services.make_menu(menu_page);
      services.install_input(MAIN_MENU);
      services.cursor(true);
      break;
    case FROM_STRING:
      if (!MakeRound(map_string, round_starter)) BackFromRefusedMap();
      break;
    default:
      break;
  }
}
