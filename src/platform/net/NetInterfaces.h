#pragma once
#include <vector>

#include "platform/net/NetInterface.h"

// The device's network interfaces in the order the operating system lists them.
class NetInterfaces {
 public:
  static std::vector<NetInterface> List();
};
