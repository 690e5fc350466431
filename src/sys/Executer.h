#pragma once
#include <functional>
#include <memory>
#include <string>

class RastTextField;
class RoundStarter;
class Season;

// One screen switch: a run operation stores its arguments and starts the loading sheet; once the sheet is
// opaque the old screen is cleaned, the stage re-sized and the new screen built. A switch owns itself
// until its build step has run.
class Executer {
 public:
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

  void RunEditor(bool debugger);
  void RunGameGenerator(const std::string& seed, const std::string& world, int size);
  void RunGame(const std::string& season, int episode);
  void RunMainMenu(int page = 2);
  void RunGameFromString(const std::string& map, std::shared_ptr<RoundStarter> starter);

  // Services of other parts of the system that a switch calls. Their owners set them at start-up; an
  // unset one is skipped (or gives an empty map / no season).
  struct Services {
    std::function<void()> first_run;                 // the first-run reset of the player's records
    std::function<void(bool on)> cursor;             // the virtual cursor on / off with its timer
    std::function<void(bool play)> music;            // menu music on / all music off
    std::function<void(int target)> install_input;  // the editor's (1) or the main menu's (4) input object
    std::function<std::string(const std::string& seed, const std::string& world, int size)> generate_map;
    // Finds a season of the player's list by name; nullptr when it is not there.
    std::function<Season*(const std::string& season)> find_season;
    std::function<std::string(const std::string& season, int episode, bool native_pack)> open_map;
  };
  static Services services;

  static constexpr int DATA_VERSION = 913;

 private:
  void StartLoading();
  void OnScreenIsReady();
  void MakeRound(const std::string& map, std::shared_ptr<RoundStarter> starter);
};
