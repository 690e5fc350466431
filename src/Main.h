#pragma once
#include <string>

// The entry class: starts the app, hands the product connector and the platform string to the system
// start-up and runs the main loop until the window closes.
class Main {
 public:
  static int Run(int argc, char** argv);
  // The system start-up on an app that has started: Sys.Init with a new QvConnector.
  static void Start(const std::string& platform = GW_PLATFORM_STRING);
};
