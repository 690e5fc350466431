#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game.h"
#include "menu/SmallMenu.h"
#include "microgames/MicroGame.h"
#include "platform/input/Input.h"
#include "playerdata/User.h"
#include "sys/Display.h"
#include "sys/Executer.h"
#include "sys/HardInput.h"
#include "sys/SwfStage.h"
#include "sys/SysRun.h"
#include "support/BareRound.h"

// The real game started headless on the shipped data and stepped to its main menu; the menu's input
// object and the virtual cursor are recorded where the menu would install them.
struct MicroWorld : ::testing::Test {
  SysRun run{640, 400};  // a 448 x 280 window: the games at twice their size
  std::vector<std::string> handed;  // "input 4", "cursor on", "round" as the hand-backs call them

  void SetUp() override {
    run.h.Options().folder_app = GW_SOURCE_DATA_DIR;
    run.Start();
    for (int i = 0; i < 100 && !Game::mainMenu; ++i) run.h.StepFrames(1);
    ASSERT_NE(Game::mainMenu, nullptr);
    Executer::services.install_input = [this](int target) { handed.push_back("input " + std::to_string(target)); };
    Executer::services.cursor = [this](bool on) { handed.push_back(on ? "cursor on" : "cursor off"); };
    MicroGame::services.resume_round = [this] { handed.push_back("round"); };
  }

  void TearDown() override {
    if (auto game = Game::microgame) game->FullClean();
  }

  SwfStage& Flat() { return *Sys::screen->swf; }
  std::string InputName() const { return Sys::hardInput->Current() ? Sys::hardInput->Current()->Name() : ""; }
  void Key(int code, bool down) {
    KeyEvent e{down, code};
    Input::Get().DeliverKey(e);
  }
  void Pad(const std::string& control, double value, double min_value = 0) {
    PadEvent e;
    e.control = control;
    e.value = value;
    e.min_value = min_value;
    Input::Get().DeliverPad(e);
  }
  void Frames(int n) { run.h.StepFrames(n); }
};
