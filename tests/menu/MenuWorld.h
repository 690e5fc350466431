#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../sys/SysRun.h"
#include "Game.h"
#include "support/FindNamed.h"
#include "hard_inputs/FakeMouse.h"
#include "menu/DefaultPage.h"
#include "menu/SmallMenu.h"
#include "menu/elements/ButtonX.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "sys/Display.h"
#include "sys/HardInput.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"
#include "sys/SysServices.h"

// The real game started headless over the shipped data folder, stepped until the menu screen stands.
struct MenuWorld : ::testing::Test {
  std::unique_ptr<SysRun> run;
  std::vector<std::string> sounds;
  static inline std::vector<std::string> opened;  // addresses handed to the system browser

  virtual void Configure(HeadlessOptions&) {}

  void SetUp() override {
    run = std::make_unique<SysRun>();
    run->h.Options().folder_app.clear();  // the shipped data/
    Configure(run->h.Options());
    SysServices::services.menu_sound = [this](const std::string& s, double) { sounds.push_back(s); };
    opened.clear();
    Device::url_opener = [](const std::string& url) {
      opened.push_back(url);
      return true;
    };
    run->Start();
    for (int i = 0; i < 60 && !Game::mainMenu; ++i) App::Get().Step();
    ASSERT_NE(Game::mainMenu, nullptr);
  }
  void TearDown() override {
    run.reset();
    FakeMouse::ResetForTests();
    Device::url_opener = saved_opener_;
  }

  bool (*saved_opener_)(const std::string&) = Device::url_opener;

  SmallMenu& Menu() { return *Game::mainMenu; }
  SwfStage& Swf() { return *Sys::screen->swf; }
  double Ms() const { return Game::screen->menu_scale; }
  void Go(int page) { Menu().GoToPage(page); }

  // The first display object of that name under the content sub-layer (depth first), or nullptr.
  static DisplayObject* Find(DisplayObject* root, const std::string& name) { return support::FindNamed(root, name); }
  DisplayObject* Find(const std::string& name) { return Find(Swf().content.get(), name); }
  ButtonX* Button(const std::string& name) { return dynamic_cast<ButtonX*>(Find(name)); }

  // A real pointer click at the centre of an object on the stage.
  void ClickOn(DisplayObject* o) {
    ASSERT_NE(o, nullptr);
    Rect2 b = o->GetBounds();
    run->h.Click(b.x + b.width / 2, b.y + b.height / 2);
  }
  void ClickOn(const std::string& name) { ClickOn(Find(name)); }
  void Steps(int n = 1) { run->h.StepFrames(n); }
};
