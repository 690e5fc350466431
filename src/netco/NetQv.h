#pragma once
#include <string>

// The requests sent outside the start-up exchange: profile upload, track upload, developer command.
class NetQv {
 public:
  void SaveProgressToServer();
  void SaveTrack();
  void DevSender(const std::string& command);
};
