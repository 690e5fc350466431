#pragma once
#include <string>
#include <vector>

// The title pictures of the developer folder's "_sys/headers.txt": every line in the default font and in
// "grubwick", each saved as "screenshots/header_<random>.png".
class HeaderMaker {
 public:
  static constexpr const char* SOURCE = "_sys/headers.txt";
  // The lines of the file: cut at LF, a CR before the LF dropped (any line end keeps the line whole).
  static std::vector<std::string> Lines(const std::string& text);
  HeaderMaker();
};
