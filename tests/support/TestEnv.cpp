// Every test runs against SDL's dummy video and audio drivers, whatever the machine has, and starts with
// the services wired as a start-up wires them (stand-ins of an earlier test are gone).
#include <gtest/gtest.h>

#include <cstdlib>

#include "Game.h"

namespace {
struct DummyDrivers {
  DummyDrivers() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
} dummy_drivers;

struct FreshServices : ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    Game::UnwireServices();
    Game::WireServices();
  }
};

struct InstallListener {
  InstallListener() { ::testing::UnitTest::GetInstance()->listeners().Append(new FreshServices); }
} install_listener;
}  // namespace
