#pragma once
// The real game in developer mode (a debugger runtime, the marker folder present) over temporary copies
// of the shipped data (the application folder) and of the developer folder's sample material
// (devfolder/: the built-in seasons, bits, the sample track file), its developer editor opened as the
// developer bar opens it, on episode 1 of "zomtober".
#include <gtest/gtest.h>

#include <string>

#include "../EditorWorld.h"
#include "map_editor/gui/assets/PathPopUp.h"
#include "menu/elements/MySmartInput.h"
#include "platform/device/Device.h"
#include "sys/Disk.h"
#include "sys/Executer.h"
#include "sys/SwfStage.h"

struct DevEditorWorld : EditorWorld {
  std::string app, dev, desk;

  static std::string Source(const std::string& folder) {
    std::string data = GW_TEST_DATA_DIR;  // ".../data/"
    return data.substr(0, data.size() - 5) + folder;
  }
  // Runs before the start: a test changes the copies here.
  virtual void Prepare() {}

  void Configure(HeadlessOptions& o) override {
    o.debugger_runtime = true;
    FileSystem::MakeDirs(o.dev_marker_folder);
    app = run->tmp.path + "app/";
    dev = QvConnector::dev_folder;
    ASSERT_TRUE(FileSystem::CopyTree(GW_TEST_DATA_DIR, app));
    ASSERT_TRUE(FileSystem::CopyTree(Source("devfolder/"), dev));
    o.folder_app = app;
    Prepare();
  }
  void SetUp() override {
    MenuWorld::SetUp();
    ASSERT_TRUE(Sys::DEBUG);
    desk = Device::Facts().folder_desktop;
    FileSystem::MakeDirs(desk);
    Executer().RunEditor(true);
    ASSERT_TRUE(WaitFor([] { return Game::editor != nullptr; }));
    ASSERT_TRUE(Ed().DEBUG);
  }

  // The file chooser on top of the editor, or none.
  static std::shared_ptr<PathPopUp> Chooser() { return std::dynamic_pointer_cast<PathPopUp>(FullScreenPopUp::Top()); }
  // Opens the editorial section and clicks one of its buttons.
  void Tool(const std::string& name) {
    Bar().SetSection("noicon");
    Steps();
    ClickEd(name);
  }
  // Answers the open chooser; fails the test when there is none or it refuses the answer.
  void Answer(const std::string& text) {
    auto c = Chooser();
    ASSERT_NE(c, nullptr) << "no chooser open";
    ASSERT_TRUE(c->Answer(text)) << (c->note ? c->note->GetText() : "");
    Steps();
  }
  static void Put(const std::string& path, const std::string& bytes) { ASSERT_TRUE(FileSystem::WriteAtomic(path, bytes)); }
  static std::string Read(const std::string& path) {
    auto b = FileSystem::ReadBytes(path);
    return b ? *b : std::string("<missing " + path + ">");
  }
  // The palette the developer tool writes, and the one the editor's import and export read.
  std::string DevPalette() const { return dev + "resources/wiki/bitsandcolors.xml"; }
  std::string AppPalette() const { return app + "wiki/bitsandcolors.xml"; }
  std::string UserFolder() const { return run->User(); }
};
