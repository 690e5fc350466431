#include "platform/device/Device.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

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
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  buf[n] = 0;
  return FileSystem::Parent(buf);
}

// XDG documents folder from user-dirs.dirs, else ~/Documents.
std::string DocumentsFolder() {
  const char* home = std::getenv("HOME");
  std::string h = home ? home : "/tmp";
  const char* cfg = std::getenv("XDG_CONFIG_HOME");
  std::string dirs = (cfg && *cfg) ? std::string(cfg) + "/user-dirs.dirs" : h + "/.config/user-dirs.dirs";
  std::ifstream in(dirs);
  std::string line;
  while (std::getline(in, line)) {
    const std::string key = "XDG_DOCUMENTS_DIR=";
    if (line.rfind(key, 0) != 0) continue;
    std::string v = line.substr(key.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    size_t pos = v.find("$HOME");
    if (pos != std::string::npos) v.replace(pos, 5, h);
    if (!v.empty() && v != h) return v;
  }
  return h + "/Documents";
}
}  // namespace

void Device::ResolveFolders(const std::string& argv0) {
  DeviceFacts& f = Facts();
  if (f.folder_app.empty()) {
    std::string exe = ExeFolder();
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
  f.folder_documents = WithSlash(f.folder_documents);
  if (f.folder_storage.empty()) {
    const char* d = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    f.folder_storage = (d && *d) ? std::string(d) + "/morvane/grubwick" : std::string(home ? home : "/tmp") + "/.local/share/morvane/grubwick";
  }
  f.folder_storage = WithSlash(f.folder_storage);
}
