#pragma once
#include <string>

// Placeholder of the web-service requests: holds only what the start-up chain calls.
class NetQv {
 public:
  void DevSender(const std::string& command);
};
