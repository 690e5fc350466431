/*
 * Gates the developer tools and supplies their folder and name rules.
 */
#include "sys/dev/DevKit.h"

#include <cctype>

#include "sys/Disk.h"
#include "sys/Sys.h"

bool DevKit::On(const std::string& tool) {
  if (Sys::DEBUG && Sys::disk && !Sys::disk->folder_dev.empty()) return true;
  Sys::Out("Runs in developer mode only", tool);
  return false;
}

std::string DevKit::Folder() {
  if (!Sys::DEBUG || !Sys::disk) return "";
  std::string f = Sys::disk->folder_dev;
  // An empty folder stays empty; adding "/" would turn it into the file system root.
  if (!f.empty() && f.back() != '/' && f.back() != '\\') f += '/';
  return f;
}

bool DevKit::XmlName(const std::string& n) {
  if (n.empty()) return false;
  // The character tests are undefined for negative char values, hence the cast.
  unsigned char first = static_cast<unsigned char>(n[0]);
  if (!std::isalpha(first) && first != '_') return false;
  for (unsigned char c : n)
    if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
  return true;
}

// "gun.v2.png" gives "gun"; without a dot the whole name is returned.
std::string DevKit::Base(const std::string& file) { return file.substr(0, file.find('.')); }
