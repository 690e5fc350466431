#pragma once

// Kinds and key separators of the contents tables of Helpert::FilesToObject.
struct FileTypeDisk {
  static constexpr int TEXT_FILE_TYPE = 0;
  static constexpr int XML_FILE_TYPE = 1;
  static constexpr int PNG_FILE_TYPE = 2;
  static constexpr int SVG_FILE_TYPE = 3;
  static constexpr const char* NAME_SEPARATOR = "*";
  static constexpr const char* NAME_USER_FILE = "@";
};
