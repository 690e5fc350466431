#pragma once
#include <string>
#include <vector>

// The weapon list page: the shop guns' names in an HTML page, "_sys/wikiexport/guns/index.html" of the
// developer folder.
class WikiGuns {
 public:
  static constexpr const char* OUTPUT = "_sys/wikiexport/guns/index.html";
  static std::string Page(const std::vector<std::string>& names);
  WikiGuns();
};
