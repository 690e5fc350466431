#pragma once
#include <string>
#include <vector>

// One network interface of the device as the operating system lists it.
struct NetInterface {
  struct Address {
    std::string address;
    bool ipv4 = false;
  };
  std::string name;
  bool active = false;  // up and running
  int mtu = 0;
  std::vector<Address> addresses;
};
