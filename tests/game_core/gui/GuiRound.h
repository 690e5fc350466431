#pragma once
// What the GUI tests share: a round with its view on a floor, and the pop-up standing on the flat layer.
#include <functional>
#include <memory>
#include <string>

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "playerdata/User.h"
#include "sys/Display.h"
#include "sys/SwfStage.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

namespace gui_test {
// Room "main" with a steel floor in row 8, from column -4 to 39.
inline MapText::RoomText& Floor(MapText& m) {
  auto& main = m.Room("main");
  for (int x = -4; x < 40; ++x) main.Tile(4, x, 8, "wls.steel");
  return main;
}

// Starts the round of the map (keys drive the hero at once: no cold-start chooser), runs `settings`
// on the fresh player records, then puts the hero on the floor at 100, 110 (building the HUD anew).
inline void Start(RoundRun& r, const std::string& map, const std::function<void(Settings&)>& settings = nullptr) {
  r.Start(map);
  Game::user->settings.cold_keyboard = false;
  if (settings) settings(Game::user->settings);
  r.Round().SwitchRoom("main", 100, 110);
  r.Run(5);
}

template <class T>
std::shared_ptr<T> PopUp() {
  for (const auto& c : Sys::screen->swf->content->Children())
    if (auto p = std::dynamic_pointer_cast<T>(c)) return p;
  return nullptr;
}
}  // namespace gui_test
