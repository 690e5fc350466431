#pragma once
#include <string>
#include <utility>
#include <vector>

#include "sys/Hook.h"

// What the game parts and the player's records call upward (into the round and the menu). One object,
// `PartsServices::services`, filled by `Game::WireServices`.
struct PartsServices {
  // SounDuck: the listening point of the running round (the camera's mic_x, mic_y).
  Hook<std::pair<double, double>()> listener{"listener"};
  // PadControls: lets go of every game pad the input hub listens to.
  Hook<void()> release_controllers{"release_controllers"};
  // Coiner: a round is running whose descriptor counts coins (a built-in season's round).
  Hook<bool()> native_round{"native_round"};
  // User: the page the main menu shows; -1 without a menu.
  Hook<int()> menu_page{"menu_page"};
  // Multiplayer: a line for the menu's console.
  Hook<void(const std::string& line)> menu_console{"menu_console"};
  // Coiner: the current hero's skill (-1 none), and the rising coin text of the round's GUI.
  Hook<int()> hero_skill{"hero_skill"};
  Hook<void(int amount, double x, double y)> coin_fx{"coin_fx"};
  // SounDuck: the player's sound (false) or music (true) volume in percent; nullptr without a settings record.
  Hook<int*(bool music)> volume{"volume"};

  std::vector<const char*> Unset() const;
  static PartsServices services;
};
