/*
 * Fills the one shared DeviceFacts record and opens web links. ResolveFolders keeps folders that
 * are already set, works out the others from the executable's place, the XDG settings and HOME,
 * and ends them with a slash. ReadFromSystem adds what SDL reports, so the SDL subsystems it asks
 * about should be started before it is called.
 */
#include "platform/device/Device.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "platform/files/FileSystem.h"

DeviceFacts& Device::Facts() {
  static DeviceFacts facts;
  return facts;
}

namespace {
std::string WithSlash(std::string p) {
  if (!p.empty() && p.back() != '/') p += '/';
  return p;
}

std::string ExeFolder() {
  char buf[4096];
  // readlink writes no terminating zero, so one byte is kept free for it.
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  buf[n] = 0;
  return FileSystem::Parent(buf);
}

// An XDG user folder from user-dirs.dirs (key "XDG_DOCUMENTS_DIR"), else ~/ + fallback.
std::string UserDir(const std::string& key_name, const std::string& fallback) {
  const char* home = std::getenv("HOME");
  std::string h = home ? home : "/tmp";
  const char* cfg = std::getenv("XDG_CONFIG_HOME");
  // An XDG_CONFIG_HOME that is set but empty counts as unset.
  std::string dirs = (cfg && *cfg) ? std::string(cfg) + "/user-dirs.dirs" : h + "/.config/user-dirs.dirs";
  auto text = FileSystem::ReadBytes(dirs, 64 * 1024);  // a few lines; anything larger is no such file
  std::string v = text ? Device::UserDirOf(*text, key_name, h) : "";
  return v.empty() ? h + "/" + fallback : v;
}
}  // namespace

// Returns the first usable value for the key, or an empty string. With home /home/u, the line
// XDG_DOCUMENTS_DIR="$HOME/Papers" gives /home/u/Papers.
std::string Device::UserDirOf(const std::string& dirs_text, const std::string& key_name, const std::string& home) {
  const std::string key = key_name + "=";
  size_t start = 0;
  while (start < dirs_text.size()) {
    size_t end = dirs_text.find('\n', start);
    if (end == std::string::npos) end = dirs_text.size();
    std::string line = dirs_text.substr(start, end - start);
    // Moves past the newline before any line is skipped, so the loop advances each time.
    start = end + 1;
    if (line.rfind(key, 0) != 0) continue;
    std::string v = line.substr(key.size());
    if (!v.empty() && v.back() == '\r') v.pop_back();
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    size_t pos = v.find("$HOME");
    if (pos != std::string::npos) v.replace(pos, 5, home);
    // In this file format a folder equal to home means it is switched off, so such a value is
    // passed over like a relative path.
    if (!v.empty() && v != home && v.front() == '/' && v.find('\0') == std::string::npos) return v;
  }
  return "";
}

namespace {
std::string DocumentsFolder() { return UserDir("XDG_DOCUMENTS_DIR", "Documents"); }
}  // namespace

void Device::ResolveFolders(const std::string& argv0) {
  DeviceFacts& f = Facts();
  if (f.folder_app.empty()) {
    std::string exe = ExeFolder();
    // The first existing folder wins, in this order; the compiled-in path is also the fallback
    // when none exists.
    for (const std::string& c : {exe + "/data", exe + "/../share/grubwick/data", exe + "/../data",
                                 std::string(GW_SOURCE_DATA_DIR)}) {
      if (FileSystem::IsDir(c)) {
        f.folder_app = c;
        break;
      }
    }
    if (f.folder_app.empty()) f.folder_app = GW_SOURCE_DATA_DIR;
  }
  f.folder_app = WithSlash(f.folder_app);
  if (f.folder_documents.empty()) f.folder_documents = DocumentsFolder();
  if (f.folder_desktop.empty()) f.folder_desktop = UserDir("XDG_DESKTOP_DIR", "Desktop");
  f.folder_desktop = WithSlash(f.folder_desktop);
  f.folder_documents = WithSlash(f.folder_documents);
  if (f.folder_storage.empty()) {
    const char* d = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    f.folder_storage = (d && *d) ? std::string(d) + "/morvane/grubwick" : std::string(home ? home : "/tmp") + "/.local/share/morvane/grubwick";
  }
  f.folder_storage = WithSlash(f.folder_storage);
}

#include <SDL.h>

namespace {
bool SdlOpen(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }
}  // namespace

// A replaceable pointer: with null, OpenURL returns false for every address.
bool (*Device::url_opener)(const std::string& url) = &SdlOpen;

void Device::ReadFromSystem() {
  DeviceFacts& f = Facts();
  SDL_DisplayMode mode;
  // If SDL cannot name a usable desktop mode, the earlier screen size stays.
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
    f.screen_width = mode.w;
    f.screen_height = mode.h;
  }
  if (const char* p = SDL_GetPlatform()) f.os = p;
  if (SDL_Locale* loc = SDL_GetPreferredLocales()) {
    if (loc[0].language && std::strlen(loc[0].language) >= 2) {
      f.language = std::string(loc[0].language, 2);
      for (char& c : f.language) c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    // SDL hands the locale list over to the caller, so it is freed here after the language was
    // copied.
    SDL_free(loc);
  }
  f.touchscreen = (SDL_GetNumTouchDevices() > 0 || f.platform == "android" || f.platform == "ios") ? "finger" : "none";
  // Tells whether the joystick subsystem is running, not whether a controller is attached.
  f.game_controllers = SDL_WasInit(SDL_INIT_JOYSTICK) != 0;
#ifdef GW_DEVELOPER
  f.debugger_runtime = true;
#else
  f.debugger_runtime = false;
#endif
}

bool Device::OpenURL(const std::string& url) {
  // Only web and mail addresses go to the browser: nothing that could start a local program.
  auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
  if (!(starts("http://") || starts("https://") || starts("mailto:"))) return false;
  // An address holding a control character, such as a line break, is refused whole, not trimmed.
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7F) return false;
  return url_opener && url_opener(url);
}
