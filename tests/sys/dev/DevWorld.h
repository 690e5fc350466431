#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../SysRun.h"
#include "Game.h"
#include "support/FindNamed.h"
#include "menu/SmallMenu.h"
#include "platform/app/App.h"
#include "platform/files/FileSystem.h"
#include "sys/Display.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"

// The real game started headless in developer mode: a developer build, the marker folder present, the
// developer folder a temporary copy of the sample material (devfolder/) and the application folder a
// temporary copy of data/ (the tools may write into both). Stepped until the main menu stands.
struct DevWorld : ::testing::Test {
  std::unique_ptr<SysRun> run;
  std::string dev, app;
  bool developer = true;
  int screen_w = 1920, screen_h = 1080;

  static std::string Source(const std::string& folder) {
    std::string data = GW_TEST_DATA_DIR;  // ".../data/"
    return data.substr(0, data.size() - 5) + folder;
  }
  static std::string Sample() { return Source("devfolder/"); }

  // Runs before the start: a test changes the copies here.
  virtual void Prepare() {}

  void SetUp() override {
    run = std::make_unique<SysRun>(screen_w, screen_h);
    app = run->tmp.path + "app/";
    dev = run->tmp.path + "dev/";
    ASSERT_TRUE(FileSystem::CopyTree(GW_TEST_DATA_DIR, app));
    ASSERT_TRUE(FileSystem::CopyTree(Sample(), dev));
    run->h.Options().debugger_runtime = developer;
    FileSystem::MakeDirs(run->tmp.path + "marker/");
    Prepare();
    run->Start();
    for (int i = 0; i < 100 && !Game::mainMenu; ++i) run->h.StepFrames(1);
    ASSERT_NE(Game::mainMenu, nullptr);
  }
  void TearDown() override { run.reset(); }

  void Steps(int n = 1) { run->h.StepFrames(n); }
  SmallMenu* Menu() { return Game::mainMenu; }
  std::string User() const { return run->User(); }
  static std::string Read(const std::string& path) {
    auto b = FileSystem::ReadBytes(path);
    return b ? *b : std::string("<missing " + path + ">");
  }
  static void Put(const std::string& path, const std::string& bytes) { ASSERT_TRUE(FileSystem::WriteAtomic(path, bytes)); }
  std::string Golden(const std::string& name) const { return Read(Source("tests/sys/dev/golden/") + name); }
  // The error log's text ("" when there is none).
  std::string ErrorLog() const {
    auto b = FileSystem::ReadBytes(User() + "errorlog.txt");
    return b ? *b : std::string();
  }
  bool Logged(const std::string& needle) const { return run->Count(needle) > 0; }
  // The first display object of that name under the flat layer's content (depth first), or nullptr.
  static DisplayObject* Find(DisplayObject* root, const std::string& name) { return support::FindNamed(root, name); }
  DisplayObject* Find(const std::string& name) { return Find(Sys::screen->swf->content.get(), name); }
  // A real pointer click at the centre of an object on the stage.
  void ClickOn(DisplayObject* o) {
    ASSERT_NE(o, nullptr);
    Rect2 b = o->GetBounds();
    run->h.Click(b.x + b.width / 2, b.y + b.height / 2);
  }
  // Index of the first log line holding the text; -1 when none does.
  int LineOf(const std::string& needle) const {
    for (size_t i = 0; i < run->log.size(); ++i)
      if (run->log[i].find(needle) != std::string::npos) return int(i);
    return -1;
  }
};
