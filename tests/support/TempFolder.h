#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh folder under the system's temporary folder, removed again at the end of the test.
struct TempFolder {
  std::string path;  // ends with "/"
  TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "gwtest_XXXXXX").string();
    char* made = ::mkdtemp(tmpl.data());
    path = std::string(made ? made : tmpl.c_str()) + "/";
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
};
