/*
 * Reads the build count, adds one, stores it and then patches the version texts of each platform's
 * descriptor in memory before writing it back. The descriptors are edited as plain text, not
 * parsed, so the rest of their content keeps its form. A missing count file starts the count at 1,
 * while an unreadable one stops the run before anything is written.
 */
#include "sys/dev/UpdateBuildNum.h"

#include "Game.h"
#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/dev/DevKit.h"

namespace {
// Keeps the arithmetic far inside long long: neither the next digit in WholeNumber nor the n * 10
// of Version can go much beyond 10^13.
constexpr long long MAX_BUILD = 999999999999LL;

// The file's number: digits alone, blanks and line ends around them allowed; false for anything else.
bool WholeNumber(const std::string& text, long long* out) {
  size_t a = text.find_first_not_of(" \t\r\n");
  size_t b = text.find_last_not_of(" \t\r\n");
  // An empty or blank text has no first character to start from and is refused; past this point b
  // is valid too.
  if (a == std::string::npos) return false;
  long long v = 0;
  for (size_t i = a; i <= b; ++i) {
    // Signs and inner blanks are refused as well: "-5" and "12 3" are no numbers.
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    if (v > MAX_BUILD) return false;
  }
  *out = v;
  return true;
}
}  // namespace

const std::vector<std::string>& UpdateBuildNum::Platforms() {
  static const std::vector<std::string> list = {"pc", "android", "android_light", "ios", "macos"};
  return list;
}

std::string UpdateBuildNum::Version(long long n) {
  long long m = n * 10;
  return std::to_string(m / 1000) + "." + std::to_string(m % 1000);
}

bool UpdateBuildNum::SetElementText(std::string& text, const std::string& element, const std::string& value) {
  const std::string open = "<" + element;
  size_t at = 0;
  while ((at = text.find(open, at)) != std::string::npos) {
    char next = at + open.size() < text.size() ? text[at + open.size()] : '\0';
    // The name has to end here, or a search for "version" would stop at "<versionLabel>". At the
    // end of the text the '\0' matches none of these, and the search goes on to find nothing.
    if (next == '>' || next == ' ' || next == '\t' || next == '\r' || next == '\n') break;
    at += open.size();
  }
  if (at == std::string::npos) return false;
  size_t start = text.find('>', at);
  // A tag closed in itself, such as "<versionLabel />", has no text between tags to replace.
  if (start == std::string::npos || text[start - 1] == '/') return false;
  ++start;
  size_t end = text.find("</" + element + ">", start);
  if (end == std::string::npos) return false;
  text.replace(start, end - start, value);
  return true;
}

UpdateBuildNum::UpdateBuildNum() {
  constexpr const char* SENDER = "Game.sys.UpdateBuildNum";
  if (!DevKit::On("Game.sys.dev.UpdateBuildNum") || !Sys::disk) return;
  const std::string dev = DevKit::Folder();
  long long n = 0;
  if (FileSystem::IsFile(dev + BUILD_FILE)) {
    std::string text = Sys::disk->OpenStringFile(dev + BUILD_FILE);
    if (!WholeNumber(text, &n)) {
      // A count that cannot be read is the developer's to mend; starting again at 1 would lose it.
      Sys::ErrorCatcher(SysError::Make("no build number"), "Build number file " + dev + BUILD_FILE +
                                                                 " holds no number; nothing was changed. ",
                        SENDER);
      return;
    }
  }
  build = n + 1;
  // The count is stored before the descriptors are touched, so a descriptor that fails does not
  // take the number back.
  Sys::disk->SaveStringFile(std::to_string(build), dev + BUILD_FILE);
  const std::string version = Version(build);
  const std::string name = Game::BUILD_NAME;

  for (const std::string& platform : Platforms()) {
    const std::string path = dev + "platforms/" + platform + "/src/Main-app.xml";
    // Read as bytes: whatever else the descriptor holds (a byte-order mark too) stays as it is.
    std::shared_ptr<std::string> bytes = Sys::disk->OpenBytes(path);
    // A descriptor that gives no bytes becomes an empty text, in which neither element is found:
    // both are reported and no file is made.
    std::string text = bytes ? *bytes : "";
    bool ok = true;
    for (const auto& [element, value] : {std::pair<std::string, std::string>{"versionLabel", name},
                                         std::pair<std::string, std::string>{"versionNumber", version}}) {
      if (SetElementText(text, element, value)) continue;
      Sys::ErrorCatcher(SysError::Make("no element " + element + " in " + path),
                        "Version update for " + element + " > " + value, SENDER);
      ok = false;
    }
    // Each descriptor is written whole or not at all: if only one of its elements was found, the
    // changed copy is dropped. The other platforms still get theirs.
    if (ok) Sys::disk->SaveStringFile(text, path);
  }
  Sys::Out("New build number " + version + ". Build name: " + name, "Game.sys.dev.UpdateBuildNum");
}
