#pragma once
// The real game over the shipped data, started headless, its map editor opened from the main page's
// button the way a map maker opens it; keys and pointer gestures go in through the window's input.
#include <gtest/gtest.h>

#include <string>

#include "../menu/MenuWorld.h"
#include "amap/Bit.h"
#include "amap/Map.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/EditorGUI.h"
#include "map_editor/gui/TopBar.h"
#include "map_editor/gui/field/FieldSWF.h"
#include "menu/elements/butts/ButtonEdF.h"
#include "platform/files/FileSystem.h"
#include "playerdata/EditorSettings.h"
#include "playerdata/User.h"
#include "sys/Executer.h"
#include "sys/ScreenGame.h"
#include "sys/fonts/RastTextField.h"

struct EditorWorld : MenuWorld {
  void SetUp() override {
    MenuWorld::SetUp();
    OpenEditor();
  }

  // From the main page through its "Map editor" button.
  void OpenEditor() {
    if (Menu().now != 2) Go(2);
    ClickOn("editor");
    ASSERT_TRUE(WaitFor([] { return Game::editor != nullptr; })) << "the editor did not open";
  }

  // Developer mode for Configure, and the developer editor opened as the developer bar opens it.
  static void DeveloperMode(HeadlessOptions& o) {
    o.debugger_runtime = true;
    FileSystem::MakeDirs(o.dev_marker_folder);
  }
  void OpenDeveloperEditor() {
    ASSERT_TRUE(Sys::DEBUG);
    Executer().RunEditor(true);
    ASSERT_TRUE(WaitFor([] { return Game::editor != nullptr; }));
  }

  template <class F>
  bool WaitFor(F done, int frames = 60) {
    for (int i = 0; i < frames && !done(); ++i) Steps();
    return done();
  }

  MapEditor& Ed() { return *Game::editor; }
  Map& M() { return *Ed().map; }
  Room& R() { return *Ed().map->room; }
  EditorGUI& Gui() { return *Ed().gui; }
  TopBar& Bar() { return *Ed().gui->topBar; }
  FieldSWF& View() { return *Ed().fieldX; }
  EditorSettings& Rec() { return Game::user->editor; }
  double Es() const { return Game::screen->editor_scale; }
  std::string UserMap(const std::string& season, int ep) const {
    return run->User() + "maps/" + season + "/" + std::to_string(ep) + ".xml";
  }

  // A row of solid tiles in the open room: a map with nothing to stand on starts no round.
  void Ground(int y = 8) {
    BitPtr steel = Bit::Find("wls.steel");
    ASSERT_NE(steel, nullptr);
    for (int x = 0; x < 20; ++x) R().field.Place(x, y, Map::LAYER_MB_SOLID, steel, 0, 1, "", R().name);
  }

  // The editor button of that name under the GUI root.
  ButtonEdF* EdButton(const std::string& name) { return dynamic_cast<ButtonEdF*>(Find(Ed().gui.get(), name)); }
  void ClickEd(const std::string& name) {
    ButtonEdF* b = EdButton(name);
    ASSERT_NE(b, nullptr) << name;
    ClickOn(b);
  }
  // A key pressed with modifiers and let go.
  void Key(int code, bool shift = false, bool ctrl = false, bool alt = false) {
    run->h.KeyDown(code, shift, ctrl, alt);
    Steps();
    run->h.KeyUp(code, shift, ctrl, alt);
    Steps();
  }
  // A gesture over the field in screen pixels: press, moves, release.
  void Drag(double x0, double y0, double x1, double y1) {
    run->h.PointerMove(x0, y0);
    run->h.PointerDown(x0, y0);
    Steps();
    run->h.PointerMove((x0 + x1) / 2, (y0 + y1) / 2);
    run->h.PointerMove(x1, y1);
    Steps();
    run->h.PointerUp(x1, y1);
    Steps();
  }
};

// The game in developer mode (a debugger runtime with the marker folder), its editor opened with the
// developer flag as the developer bar opens it.
struct DeveloperEditorWorld : EditorWorld {
  void Configure(HeadlessOptions& o) override { DeveloperMode(o); }
  void SetUp() override {
    MenuWorld::SetUp();
    OpenDeveloperEditor();
  }
};
