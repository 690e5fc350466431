#pragma once
#include <string>

// What every developer tool shares: the developer-mode check, the developer folder and the names that
// material may give to files and elements.
class DevKit {
 public:
  // True in developer mode; otherwise logs that the tool runs only there (sender: the tool).
  static bool On(const std::string& tool);
  // The developer folder, ending in "/"; "" outside developer mode.
  static std::string Folder();
  // A name that can stand as an XML element's name (a letter or "_" first, then letters, digits, "_", "-"
  // and "."): generated files name elements after clips and their children.
  static bool XmlName(const std::string& name);
  // The name up to its first ".".
  static std::string Base(const std::string& file);
};
