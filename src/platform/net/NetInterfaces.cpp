/*
 * Merges the getifaddrs list, where an interface recurs for each of its addresses, into one
 * NetInterface per name: eth0 with an IPv4 and an IPv6 address comes out once, with two addresses.
 */
#include "platform/net/NetInterfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

std::vector<NetInterface> NetInterfaces::List() {
  std::vector<NetInterface> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  // Carries no traffic; ioctl needs some socket to ask for the MTU, and without one mtu stays 0.
  int probe = socket(AF_INET, SOCK_DGRAM, 0);
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_name) continue;
    NetInterface* itf = nullptr;
    for (NetInterface& n : out)
      if (n.name == a->ifa_name) itf = &n;
    if (!itf) {
      out.push_back({});
      itf = &out.back();
      itf->name = a->ifa_name;
      itf->active = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
      if (probe >= 0) {
        ifreq rq{};
        // rq is zeroed, so copying at most IFNAMSIZ - 1 bytes leaves the name terminated.
        std::strncpy(rq.ifr_name, a->ifa_name, IFNAMSIZ - 1);
        if (ioctl(probe, SIOCGIFMTU, &rq) == 0) itf->mtu = rq.ifr_mtu;
      }
    }
    // An entry may lack an address; its interface is listed all the same.
    if (!a->ifa_addr) continue;
    char buf[INET6_ADDRSTRLEN] = {0};
    if (a->ifa_addr->sa_family == AF_INET) {
      inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(a->ifa_addr)->sin_addr, buf, sizeof buf);
      itf->addresses.push_back({buf, true});
    } else if (a->ifa_addr->sa_family == AF_INET6) {
      inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(a->ifa_addr)->sin6_addr, buf, sizeof buf);
      itf->addresses.push_back({buf, false});
    }
  }
  if (probe >= 0) close(probe);
  freeifaddrs(list);
  return out;
}
