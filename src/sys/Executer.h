#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "sys/SysServices.h"

class RoundStarter;

// One screen switch: a run operation stores its arguments and starts the loading sheet; once the sheet is
// opaque the old screen is cleaned, the stage re-sized and the new screen built. A switch is a value: the
// sheet's callback keeps its own copy until the build step, so the caller's object may go at once
// (`Executer().RunMainMenu(2)`).
class Executer {
 public:
  Executer() = default;
  static void* operator new(std::size_t) = delete;  // a value, never made with new

  static constexpr int EDITOR = 1;
  static constexpr int GENERATOR = 2;
  static constexpr int SEASON = 3;
  static constexpr int MAIN_MENU = 4;
  static constexpr int FROM_STRING = 5;

  bool editor_debug = false;
  std::string seed;
  std::string world;
  int size = 0;
  std::string season;
  int episode = 0;
  int menu_page = 2;
  std::string map_string;
  std::shared_ptr<RoundStarter> round_starter;  // the round descriptor handed to the round
  int current_run_target = 0;
  bool from_editor = false;  // the switch left the editor (a map it refuses leads back there)

  void RunEditor(bool debugger);
  void RunGameGenerator(const std::string& seed, const std::string& world, int size);
  void RunGame(const std::string& season, int episode);
  void RunMainMenu(int page = 2);
  void RunGameFromString(const std::string& map, std::shared_ptr<RoundStarter> starter);

  // What a switch calls upward: the system layer's services (the same object as SysServices::services).
  using Services = SysServices;
  static Services& services;

  static constexpr int DATA_VERSION = 913;
  static constexpr int PLAY_PAGE = 9;  // where the menu's rounds are chosen

 private:
  void StartLoading();
  void OnScreenIsReady();
  void BuildScreen();
  // False when the map cannot be played: no round is made, and the player is told.
  bool MakeRound(const std::string& map, std::shared_ptr<RoundStarter> starter) const;
  // After a refused map: the screen the player came from, the editor or the play page.
  void BackFromRefusedMap();
};
