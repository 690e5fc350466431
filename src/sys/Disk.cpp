/*
 * Turns paths into text, XML, pictures and listings, and saves text and bytes. The constructor
 * registers the object as Sys::disk and decides the folders; Open joins a relative path to the
 * application or user folder, while the other file methods take the path as given. Pictures pass
 * through OpenBytes and ReadPng, and Open alone caches them, until CleanStorages. Failed reads and
 * saves are logged, but malformed XML makes Open throw. The FilesToObject functions build tables
 * of loaded files through Sys::disk.
 */
#include "sys/Disk.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>
#include <pugixml.hpp>

#include "platform/device/Device.h"
#include "platform/files/FileSystem.h"
#include "sys/Connector.h"
#include "sys/FileTypeDisk.h"
#include "sys/ReadPng.h"
#include "sys/Sys.h"

std::string Disk::Lower(const std::string& s) {
  std::string o = s;
  // The unsigned char parameter is needed because tolower is undefined for negative values, which
  // bytes above 0x7F are where char is signed.
  std::transform(o.begin(), o.end(), o.begin(), [](unsigned char c) { return std::tolower(c); });
  return o;
}

bool Disk::PlainName(const std::string& n) {
  // Two dots are refused anywhere, so "a..b" fails as well as "..".
  if (n.empty() || n == "." || n.find("..") != std::string::npos) return false;
  if (n.find('/') != std::string::npos || n.find('\\') != std::string::npos) return false;
  return n.find('\0') == std::string::npos;
}

Disk::~Disk() { Sys::disk.Leave(this); }

Disk::Disk() {
  Sys::disk.Enter(this);
  DeviceFacts& f = Device::Facts();
  if (f.folder_app.empty() || f.folder_documents.empty() || f.folder_storage.empty()) Device::ResolveFolders();
  bool phone = Sys::PLATFORM == "android" || Sys::PLATFORM == "ios";
  // The parts are joined without adding a separator after the base folder, so the device folders
  // have to end with one.
  folder_user = phone ? f.folder_storage : f.folder_documents + "morvane/" + Sys::name_tech + "/";
  folder_app = f.folder_app;
  if (Sys::DEBUG) {
    folder_dev = Sys::connector ? Sys::connector->DevFolder() : "";
    // Debug mode needs a development folder; without one it is switched off for the whole program,
    // which is why the flag is tested again below.
    if (folder_dev.empty()) Sys::DEBUG = false;
    if (Sys::DEBUG) Sys::Out("DEV folder: " + folder_dev, "Disk");
  }
  settings_file = folder_user + "settings.dat";
  // The folders are all decided before they are reported.
  Sys::Out("User folder: " + folder_user, "Disk");
  Sys::Out("App folder: " + folder_app, "Disk");
  // Saves that a kill cut short leave their temporary files; nothing else would ever take them away.
  if (int stale = FileSystem::RemoveStaleTemps(folder_user))
    Sys::Out("Removed " + std::to_string(stale) + " temporary files of an earlier run", "Disk");
}

DiskItem Disk::Open(const std::string& path, bool native) {
  DiskItem item;
  std::string full = (native ? folder_app : folder_user) + path;
  // Folders are tested before the extension, so a folder named "x.png" gives a listing, not a
  // picture.
  if (FileSystem::IsDir(full)) {
    item.kind = DiskItem::FOLDER;
    for (const std::string& n : FileSystem::List(full)) item.listing.push_back(FileSystem::Join(full, n));
    return item;
  }
  std::string ext = Lower(FileSystem::Extension(path));
  if (ext == "png") {
    // The prefix keeps the two roots apart: "a.png" is cached as "truea.png" for the application
    // folder and "falsea.png" for the user folder.
    std::string key = std::string(native ? "true" : "false") + path;
    if (!cache_) cache_ = std::make_unique<std::map<std::string, PicturePtr>>();
    PicturePtr& slot = (*cache_)[key];
    // A failed load leaves a null slot, so the next Open tries the file again; CachedPictures
    // counts that slot too.
    if (!slot) slot = OpenPng(full);
    if (slot) {
      item.kind = DiskItem::PICTURE;
      item.picture = slot;
    }
    return item;
  }
  if (ext == "xml") {
    // A missing or empty file parses to an empty document.
    std::string text = OpenStringFile(full);
    auto doc = std::make_shared<pugi::xml_document>();
    if (!text.empty()) {
      pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
      if (!r) throw XmlParseError(std::string(r.description()) + " at " + std::to_string(r.offset) + " in " + path);
    }
    item.kind = DiskItem::XML;
    item.xml = doc;
  }
  // Any other extension ends here with kind NONE, as does a picture that could not be loaded.
  return item;
}

PicturePtr Disk::OpenPicture(const std::string& path, bool native) {
  if (Lower(FileSystem::Extension(path)) != "png") return nullptr;
  return Open(path, native).picture;
}

XmlDoc Disk::OpenXml(const std::string& path, bool native) {
  DiskItem it = Open(path, native);
  return it.kind == DiskItem::XML ? it.xml : nullptr;
}

std::shared_ptr<std::string> Disk::OpenBytes(const std::string& path) {
  // A missing file gives null without a log line; only a file that exists but cannot be read is
  // reported.
  if (!FileSystem::IsFile(path)) return nullptr;
  auto bytes = FileSystem::ReadBytes(path);
  if (!bytes) {
    Sys::ErrorCatcher(SysError::Make("read failed", "IOError", 2030), "Cant read BA in file: " + path, "Disk");
    return nullptr;
  }
  return std::make_shared<std::string>(std::move(*bytes));
}

PicturePtr Disk::OpenPng(const std::string& path) {
  auto bytes = OpenBytes(path);
  if (!bytes) return nullptr;
  return ReadPng::decodeImage(*bytes);
}

void Disk::DropBom(std::string& t) {
  // The casts are needed because a signed char would hold 0xEF as a negative number and never
  // match.
  if (t.size() >= 3 && static_cast<unsigned char>(t[0]) == 0xEF && static_cast<unsigned char>(t[1]) == 0xBB &&
      static_cast<unsigned char>(t[2]) == 0xBF)
    t.erase(0, 3);
}

std::string Disk::OpenStringFile(const std::string& path, const std::string& encoding) {
  if (!FileSystem::IsFile(path)) {
    Sys::Out("File DNE " + path, "Disk");
    return "";
  }
  auto bytes = FileSystem::ReadBytes(path);
  if (!bytes) {
    Sys::ErrorCatcher(SysError::Make("read failed", "IOError", 2030), "Open file error. File: " + path, "Disk");
    return "";
  }
  std::string& t = *bytes;
  DropBom(t);
  if (Lower(encoding) == "ansi") {
    // Latin-1 bytes to UTF-8
    std::string u;
    for (unsigned char c : t) {
      if (c < 0x80) {
        u += char(c);
      } else {
        // Splits the byte into its top two and lower six bits: 0xE9 becomes 0xC3 0xA9.
        u += char(0xC0 | (c >> 6));
        u += char(0x80 | (c & 0x3F));
      }
    }
    return u;
  }
  return t;
}

void Disk::SaveStringFile(const std::string& data, const std::string& path, bool append) {
  std::string why;
  bool ok = append ? FileSystem::AppendAtomic(path, data, &why) : FileSystem::WriteAtomic(path, data, &why);
  // The caller gets no result: a failed save shows only in the error log.
  if (!ok) Sys::ErrorCatcher(SysError::Make(why, "IOError", 2038), "Save file error. File: " + path, "Disk");
}

void Disk::SaveBA(const std::string& bytes, const std::string& path) {
  std::string why;
  if (!FileSystem::WriteAtomic(path, bytes, &why))
    Sys::ErrorCatcher(SysError::Make(why, "IOError", 2038), "ByteArray save error", "Disk.SaveBA");
}

std::unique_ptr<std::vector<std::string>> Disk::GetFilesList(const std::string& path) {
  // Null means no such folder, while an empty folder gives an empty list.
  if (!FileSystem::IsDir(path)) return nullptr;
  auto out = std::make_unique<std::vector<std::string>>();
  for (const std::string& n : FileSystem::List(path)) out->push_back(FileSystem::Join(path, n));
  return out;
}

namespace {
std::vector<std::string> SplitComma(const std::string& s) {
  std::vector<std::string> out;
  if (s.empty()) return out;
  std::stringstream ss(s);
  std::string part;
  while (std::getline(ss, part, ',')) out.push_back(part);
  // getline yields nothing after a final comma, so the last empty part is added by hand: "a,b,"
  // gives "a", "b" and "".
  if (!s.empty() && s.back() == ',') out.push_back("");
  return out;
}

// Collects files depth first. The filter and the excluded names must arrive in lower case, because
// only the names on disk are lowered here. Exclusions apply to subfolders at any level, not to
// files or the starting folder.
void Walk(const std::string& folder, const std::string& filter, const std::vector<std::string>& except,
          std::vector<std::string>& out, std::set<std::string>& seen, int depth) {
  // Linked folders that lead back into the tree are walked once, so no link pattern can hang the walk.
  std::error_code ec;
  std::string real = std::filesystem::canonical(folder, ec).string();
  // The resolved path identifies a folder however it was reached. When it cannot be resolved, the
  // folder is walked anyway and the depth limit of 64 ends any loop.
  if (depth > 64 || (!ec && !seen.insert(real).second)) return;
  for (const std::string& n : FileSystem::List(folder)) {
    std::string full = FileSystem::Join(folder, n);
    if (FileSystem::IsDir(full)) {
      if (std::find(except.begin(), except.end(), Disk::Lower(n)) != except.end()) continue;
      Walk(full, filter, except, out, seen, depth + 1);
    } else if (filter.empty() || Disk::Lower(FileSystem::Extension(n)) == filter) {
      if (!filter.empty() && n.find('.') == std::string::npos) continue;
      out.push_back(full);
    }
  }
}
}  // namespace

std::vector<std::string> Disk::GetAllFilesInDirAndSubDir(const std::string& path, const std::string& extension,
                                                         const std::string& except) {
  std::vector<std::string> out;
  if (!FileSystem::IsDir(path)) return out;
  std::set<std::string> seen;
  Walk(path, Lower(extension), SplitComma(Lower(except)), out, seen, 0);
  return out;
}

void Disk::CleanStorages() {
  if (!cache_) return;
  Sys::Out("Cleaning bitmap storege", "Sys.Disk");
  // Drops only the cache's shares; a picture still held elsewhere stays alive, and the next Open
  // of its path loads a new copy.
  cache_.reset();
}

FileTable Helpert::FilesToObject(const std::string& folder, int kind, bool add_folder_name, const std::string& prefix,
                                 const std::string& extension, const std::string& except) {
  if (!Sys::disk) return {};
  // The walk returns files of every extension; the overload below picks those that fit the kind.
  return FilesToObject(Sys::disk->GetAllFilesInDirAndSubDir(folder, "", except), kind, add_folder_name, prefix);
}

FileTable Helpert::FilesToObject(const std::vector<std::string>& files, int kind, bool add_folder_name,
                                 const std::string& prefix) {
  FileTable out;
  const char* want = kind == FileTypeDisk::XML_FILE_TYPE   ? "xml"
                     : kind == FileTypeDisk::PNG_FILE_TYPE ? "png"
                     : kind == FileTypeDisk::SVG_FILE_TYPE ? "svg"
                                                           : nullptr;
  // An unknown kind has no extension to look for and gives an empty table.
  if (!want || !Sys::disk) return out;
  for (const std::string& path : files) {
    std::string name = FileSystem::FileName(path);
    std::string ext = FileSystem::Extension(name);
    if (ext.empty() || Disk::Lower(ext) != want) continue;
    std::string stem = name;
    // Searches with the extension as spelled in the name, so "OK.PNG" also loses its ending
    // although the comparison above was made in lower case.
    size_t at = stem.find("." + ext);
    if (at != std::string::npos) stem.erase(at, ext.size() + 1);
    std::string key = prefix;
    // With prefix "p_", the file "ui/ok.png" gets the key "p_ui", then the separator, then "ok".
    if (add_folder_name) key += FileSystem::FileName(FileSystem::Parent(path)) + FileTypeDisk::NAME_SEPARATOR;
    key += stem;
    FileContent c;
    c.path = path;
    if (kind == FileTypeDisk::PNG_FILE_TYPE) {
      // A picture that fails to load still gets its entry, with the path set and the picture null.
      c.picture = Sys::disk->OpenPng(path);
    } else {
      c.text = Sys::disk->OpenStringFile(path);
    }
    // On equal keys the later file replaces the earlier one, as with the same stem in two folders
    // when folder names are left out.
    out[key] = std::move(c);
  }
  return out;
}
