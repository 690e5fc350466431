#pragma once
#include <memory>
#include <string>
#include <vector>

#include "sys/Hook.h"

class RoundStarter;
class Season;

// What the system layer calls upward: the screens and managers it switches, the player's records it reads.
// One object, `SysServices::services`, filled by `Game::WireServices` (`Executer::services` is the same
// object under the screen switch's name).
struct SysServices {
  // The game's registry: its start (the connector, once the system stands), its clean (the switch: false;
  // the exit: true, the full clean that saves the user) and the test reset.
  Hook<void()> init_game{"init_game"};
  Hook<void(bool total)> clean_game{"clean_game"};
  Hook<void()> reset_game_for_tests{"reset_game_for_tests"};
  // The screen switch.
  Hook<bool()> needs_first_run{"needs_first_run"};  // fewer than two runs or another data version
  Hook<void()> first_run{"first_run"};              // the first-run reset of the player's records
  Hook<void(bool on)> cursor{"cursor"};             // the virtual cursor on / off with its timer
  Hook<void(bool play)> music{"music"};             // menu music on / all music off
  Hook<void(int target)> install_input{"install_input"};  // the editor's (1) or the main menu's (4) input object
  Hook<std::string(const std::string& seed, const std::string& world, int size)> generate_map{"generate_map"};
  // A season of the player's list by name; nullptr when it is not there.
  Hook<Season*(const std::string& season)> find_season{"find_season"};
  Hook<std::string(const std::string& season, int episode, bool native_pack)> open_map{"open_map"};
  // The round of an episode: its descriptor, with the map text in `map`; nullptr when the season is not in
  // the player's list.
  Hook<std::shared_ptr<RoundStarter>(const std::string& season, int episode, std::string& map)> season_round{
      "season_round"};
  Hook<std::shared_ptr<RoundStarter>(int round_type)> new_starter{"new_starter"};  // a fresh descriptor
  // The new screen objects, each entered into its slot of Game (`editor`, `mainMenu`, `g`).
  Hook<void(bool debug)> make_editor{"make_editor"};
  Hook<void(int page)> make_menu{"make_menu"};
  Hook<void(const std::string& map, std::shared_ptr<RoundStarter> starter)> make_round{"make_round"};
  // Why a map text cannot start a round ("" when it can): the reader refuses it, or no room of it has a
  // solid tile to stand on.
  Hook<std::string(const std::string& map)> map_unplayable{"map_unplayable"};

  // Screen scales and touch controls: the number field of the player's settings; nullptr when there is none.
  Hook<double*(const std::string& field)> player_setting{"player_setting"};
  // Widget kit: the menu sound of a button.
  Hook<void(const std::string& sound, double volume)> menu_sound{"menu_sound"};
  // Virtual cursor: the player's "fake_mouse" setting.
  Hook<bool()> fake_mouse{"fake_mouse"};
  // Connector: the id of the player's game pad.
  Hook<std::string()> pad_id{"pad_id"};
  // Connector: the developer start hook, run before the game in developer mode.
  Hook<void()> dev_on_load{"dev_on_load"};
  // Font baking: the font test, run once the baked fonts have been read back.
  Hook<void()> font_test{"font_test"};
  // Connector: the application lost the focus (the running round pauses); a new GPU context (the running
  // round re-bakes its field's static layer).
  Hook<void()> deactivated{"deactivated"};
  Hook<void()> context_created{"context_created"};

  std::vector<const char*> Unset() const;
  static SysServices services;
};
