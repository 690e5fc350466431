#pragma once
#include <string>

// The system settings, kept in "settings.dat" of the user folder: language and window.
class SysSettingsSaver {
 public:
  std::string language = "auto";
  int screen_width = 0;
  int screen_hight = 0;
  bool screen_fullscreen = false;

  static constexpr unsigned long long MAX_FILE_BYTES = 1 << 20;

  SysSettingsSaver();  // enters itself as Sys.settings and loads the file
  ~SysSettingsSaver();
  void Save();
  void Load();
  std::string ToJson() const;
  // Reads a settings text into the fields; false when it is not JSON (the fields keep their values).
  bool FromJson(const std::string& text, std::string* error = nullptr);
};
