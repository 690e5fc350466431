#include "Main.h"

#include <cstdlib>
#include <cstring>

#include "Game.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "sys/QvConnector.h"
#include "sys/Sys.h"

void Main::Start(const std::string& platform) {
  Game::WireServices();
  Sys::Init(new QvConnector(), platform);
}

int Main::Run(int argc, char** argv) {
  const char* hl = std::getenv("GW_HEADLESS");
  bool headless = hl && std::strcmp(hl, "1") == 0;
  DeviceFacts& facts = Device::Facts();
  // The app reads the screen, language and developer build from the system unless a test injected them.
  facts.headless = headless;
  Device::ResolveFolders(argc > 0 ? argv[0] : "");
  AppOptions options;
  options.headless = headless;
  App& app = App::Get();
  if (!app.Start(options)) {
    Sys::Out("The window could not be opened", "Main");
    return 1;
  }
  Start(GW_PLATFORM_STRING);
  int code = app.Run();
  app.Shutdown();
  return code;
}
