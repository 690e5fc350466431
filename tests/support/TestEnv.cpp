// Every test runs against SDL's dummy video and audio drivers, whatever the machine has, and starts with
// the services wired as a start-up wires them (stand-ins of an earlier test are gone) and the random
// source of play seeded the same way.
#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "Game.h"
#include "amap/Unit.h"
#include "sys/GuiRandom.h"
#include "sys/RoundRandom.h"

namespace {
struct DummyDrivers {
  DummyDrivers() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
} dummy_drivers;

struct FreshServices : ::testing::EmptyTestEventListener {
  // The unit catalogue's copy list grows with every field name a catalogue read meets, for the rest of
  // the run: each test starts from the list as it stood before the first test.
  std::vector<std::string> unit_params;
  bool first = true;
  void OnTestStart(const ::testing::TestInfo&) override {
    if (first) unit_params = Unit::Params;
    first = false;
    Unit::Params = unit_params;
    Game::UnwireServices();
    Game::WireServices();
    // Play draws from one source and looks from another; the same seeds for every test keep a run
    // repeatable in any order.
    RoundRandom::Seed(0x5EEDu);
    GuiRandom::Seed(0x100C5u);
  }
};

struct InstallListener {
  InstallListener() { ::testing::UnitTest::GetInstance()->listeners().Append(new FreshServices); }
} install_listener;
}  // namespace
