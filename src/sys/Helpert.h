#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/gfx/Picture.h"

// One entry of a contents table: the text of an XML or SVG file, or a decoded picture.
struct FileContent {
  std::string text;
  PicturePtr picture;
  std::string path;  // where it came from
};

using FileTable = std::map<std::string, FileContent>;

class Helpert {
 public:
  // Walks a folder tree (or takes the given files) and keys each file's content by its name without the
  // first "." + extension, prefixed by `prefix` and, with add_folder_name, by its folder's name and "*".
  FileTable FilesToObject(const std::string& folder, int kind, bool add_folder_name, const std::string& prefix = "",
                          const std::string& extension = "", const std::string& except = "");
  FileTable FilesToObject(const std::vector<std::string>& files, int kind, bool add_folder_name,
                          const std::string& prefix = "");
};
