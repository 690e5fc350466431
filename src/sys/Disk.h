#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>


#include "platform/gfx/Picture.h"
#include "sys/Helpert.h"

namespace pugi {
class xml_document;
}

using XmlDoc = std::shared_ptr<pugi::xml_document>;

// Raised by Disk::Open of an ".xml" that is not well-formed.
struct XmlParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What Disk::Open found: a folder listing, a cached picture, a parsed XML document, or nothing.
struct DiskItem {
  enum Kind { NONE, FOLDER, PICTURE, XML } kind = NONE;
  std::vector<std::string> listing;  // full paths of the folder's entries
  PicturePtr picture;
  XmlDoc xml;
};

// The one file layer: the three folders, text, XML, PNG (cached) and byte files, listings and trees.
class Disk {
 public:
  std::string folder_app;
  std::string folder_user;
  std::string folder_dev;
  std::string settings_file;
  Helpert helper;

  Disk();
  ~Disk();

  // path relative to the application folder (native) or the user folder.
  DiskItem Open(const std::string& path, bool native = true);
  PicturePtr OpenPicture(const std::string& path, bool native = true);  // Open of a ".png"
  XmlDoc OpenXml(const std::string& path, bool native = true);          // Open of an ".xml" (throws XmlParseError)

  PicturePtr OpenPng(const std::string& path);
  std::string OpenStringFile(const std::string& path, const std::string& encoding = "utf-8");
  std::shared_ptr<std::string> OpenBytes(const std::string& path);
  void SaveStringFile(const std::string& data, const std::string& path, bool append = false);
  void SaveBA(const std::string& bytes, const std::string& path);
  // nullptr when the path is not a folder
  std::unique_ptr<std::vector<std::string>> GetFilesList(const std::string& path);
  std::vector<std::string> GetAllFilesInDirAndSubDir(const std::string& path, const std::string& extension = "",
                                                     const std::string& except = "");
  void CleanStorages();
  size_t CachedPictures() const { return cache_ ? cache_->size() : 0; }

  static std::string Lower(const std::string& s);
  // A name that may become one element of a path: not empty nor ".", no "/", "\\" or "..", no NUL.
  static bool PlainName(const std::string& name);
  // Drops a leading UTF-8 byte-order mark.
  static void DropBom(std::string& text);

 private:
  std::unique_ptr<std::map<std::string, PicturePtr>> cache_;
};
