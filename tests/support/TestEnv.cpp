// Every test runs against SDL's dummy video and audio drivers, whatever the machine has, and starts with
// the services wired as a start-up wires them (stand-ins of an earlier test are gone) and the unit copy
// list as the program starts with it (a round of an earlier test read the shipped unit files into it).
#include <gtest/gtest.h>

#include <cstdlib>

#include "Game.h"
#include "amap/Unit.h"

namespace {
struct DummyDrivers {
  DummyDrivers() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
} dummy_drivers;

struct FreshServices : ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    static const std::vector<std::string> first_params = Unit::Params;  // before any test ran
    Unit::Params = first_params;
    Game::UnwireServices();
    Game::WireServices();
  }
};

struct InstallListener {
  InstallListener() { ::testing::UnitTest::GetInstance()->listeners().Append(new FreshServices); }
} install_listener;
}  // namespace
