/*
 * Turns a short key into an address, checks that it is a web address and hands it to the system
 * browser, all within the constructor. Refusals and failures are only written to the log, so the
 * caller gets no result.
 */
#include "menu/sw_parts/Navigator.h"

#include "platform/device/Device.h"
#include "sys/Sys.h"

// The addresses are settings of the build (-DGW_LINK_VK=... and so on).
#ifndef GW_LINK_SITE
#define GW_LINK_SITE "https://morvane.example"
#endif
#ifndef GW_LINK_VK
// The two string literals are joined at compile time, so a GW_LINK_SITE given by the build must be
// a quoted literal.
#define GW_LINK_VK GW_LINK_SITE "/grubwick/community"
#endif
#ifndef GW_LINK_FB
#define GW_LINK_FB GW_LINK_SITE "/grubwick/news"
#endif
#ifndef GW_LINK_STM
#define GW_LINK_STM GW_LINK_SITE "/grubwick/pc"
#endif
#ifndef GW_LINK_PLM
#define GW_LINK_PLM GW_LINK_SITE "/grubwick/phone"
#endif

std::string Navigator::MakerSite() { return GW_LINK_SITE; }

std::string Navigator::Address(const std::string& key, bool safe) {
  if (key == "vk") return GW_LINK_VK;
  if (key == "fb") return GW_LINK_FB;
  if (key == "stm") return GW_LINK_STM;
  if (key == "plm") return GW_LINK_PLM;
  return safe ? MakerSite() : key;
}

bool Navigator::IsWebAddress(const std::string& address) {
  // Searching backwards from position 0 can match only at the start. The test is case-sensitive,
  // so an upper-case scheme is refused.
  return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

Navigator::Navigator(const std::string& key, bool safe) {
  Sys::Out("Navigate to link: " + key, "Navigate", true);
  const std::string address = Address(key, safe);
  if (!IsWebAddress(address)) {
    Sys::Out("Not a web address, not opened: " + address, "Navigate");
    return;
  }
  if (!Device::OpenURL(address)) Sys::Out("The browser did not open " + address, "Navigate");
}
