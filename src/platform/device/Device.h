#pragma once
#include <string>

// Facts about the device that the system asks for. The app layer fills them from the operating system at
// start; a headless run injects them before start-up.
struct DeviceFacts {
  std::string platform = GW_PLATFORM_STRING;  // "pc", "android", "ios", "macos"
  int screen_width = 1920;                    // screen resolution in pixels
  int screen_height = 1080;
  std::string os = "Linux";                   // operating-system description
  std::string language = "en";                // two-letter device language
  bool debugger_runtime = false;              // the developer build
  std::string touchscreen = "none";           // touch screen type: "none", "finger" or "stylus"
  bool game_controllers = true;               // game controllers are supported
  std::string folder_app;                     // application data folder, ends with "/"
  std::string folder_documents;               // documents folder, ends with "/"
  std::string folder_storage;                 // per-application storage folder (phones), ends with "/"
  std::string folder_desktop;                 // the desktop folder (developer tools), ends with "/"
  std::string dev_marker_folder;              // developer marker folder; empty = the default one
  bool headless = false;
  bool injected = false;                      // set before start: the app keeps these facts as they are
};

class Device {
 public:
  static DeviceFacts& Facts();
  // Fills the folders that are still empty from the environment (data/ beside the executable or the
  // source tree, XDG documents folder, storage folder).
  static void ResolveFolders(const std::string& argv0 = "");
  // The folder that an XDG user-dirs.dirs text gives for `key` ("XDG_DOCUMENTS_DIR"), "$HOME" replaced by
  // `home`; "" when the text names none, or only the home folder itself or a relative path.
  static std::string UserDirOf(const std::string& dirs_text, const std::string& key, const std::string& home);
  // Reads screen resolution, operating system and language from the system (the app does this at start
  // unless the facts were injected). Needs the video subsystem.
  static void ReadFromSystem();
  // Opens an address in the system's browser; false when that failed. Only http, https and mailto.
  static bool OpenURL(const std::string& url);
  // Replaced in tests to see what would be opened.
  static bool (*url_opener)(const std::string& url);
};
