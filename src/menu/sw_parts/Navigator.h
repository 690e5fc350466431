#pragma once
#include <string>

// Opens one outside link, chosen by a short key, in the system browser at once; keeps nothing. Only
// http and https addresses are opened, and never through a shell.
class Navigator {
 public:
  explicit Navigator(const std::string& key, bool safe = true);

  // The address for a key ("vk", "fb", "stm", "plm"); another key gives the maker's site when safe,
  // else the key itself.
  static std::string Address(const std::string& key, bool safe = true);
  // The maker's web host; the wiki lies under it.
  static std::string MakerSite();
  static bool IsWebAddress(const std::string& address);
};
