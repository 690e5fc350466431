// Every test runs against SDL's dummy video and audio drivers, whatever the machine has.
#include <cstdlib>

namespace {
struct DummyDrivers {
  DummyDrivers() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
} dummy_drivers;
}  // namespace
