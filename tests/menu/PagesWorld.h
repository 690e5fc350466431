#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "MenuWorld.h"
#include "menu/elements/ButtonX.h"
#include "parts/coins/Coiner.h"
#include "parts/uman/Umanity.h"
#include "platform/files/FileSystem.h"
#include "platform/net/HttpClient.h"
#include "playerdata/User.h"
#include "support/StandInService.h"

// The real game over the shipped data, its records pointed at a stand-in web service: the start-up
// exchange ends, so that every save with upload reaches the service. Restart runs the start-up again over
// the same folders.
struct PagesWorld : MenuWorld {
  StandInService service;

  void Configure(HeadlessOptions&) override {
    FileSystem::WriteAtomic(run->User() + "profile/settings.dat",
                            nlohmann::json{{"web_address", service.Url() + "/"}}.dump());
  }
  void SetUp() override {
    MenuWorld::SetUp();
    for (int i = 0; i < 3000 && !Game::user->SYNC; ++i) Steps();
    ASSERT_TRUE(Game::user->SYNC);
  }

  // Requests still out when the run stops would hold the shutdown up.
  void TearDown() override {
    for (int i = 0; i < 3000 && Game::user && HttpClient::Get().InFlight() > 0; ++i) Steps();
    MenuWorld::TearDown();
  }

  // Profile uploads that reached the service once every request has ended.
  int Uploads() {
    for (int i = 0; i < 3000 && HttpClient::Get().InFlight() > 0; ++i) Steps();
    return int(service.PostsOf("spts").size());
  }
  void Restart() {
    Sys::ResetForTests();
    run->h.Stop();
    FakeMouse::ResetForTests();
    run->Start();
    for (int i = 0; i < 60 && !Game::mainMenu; ++i) Steps();
    ASSERT_NE(Game::mainMenu, nullptr);
  }

  static UmanPtr Hero(int i) { return Game::uman->Hero(i); }
  static int Coins() { return Game::coiner->Get(); }
  static void SetCoins(int c) { Game::coiner->Reset(c); }

  // The first object of that name under a root, depth first.
  template <class T = DisplayObject>
  static T* In(DisplayObject* root, const std::string& name) {
    return dynamic_cast<T*>(Find(root, name));
  }
  // The colour drawn at a point of an object's own space, through the frame the player sees.
  uint32_t Drawn(DisplayObject* o, double lx, double ly) {
    Steps();
    Point2 p = o->LocalToGlobal({lx, ly});
    return run->h.ReadPixel(int(p.x), int(p.y));
  }
};
