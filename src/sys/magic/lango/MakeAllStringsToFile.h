#pragma once

// Joins every phrase file of the application folder's phrase folder (sub-folders too; not the long
// phrases "big") into one file "strings.xml" in the user folder: one `line` per phrase with its name in
// lower case, the file it came from (`fold`) and that file's key prefix (`pre`), and its texts.
class MakeAllStringsToFile {
 public:
  static constexpr const char* OUTPUT = "strings.xml";
  MakeAllStringsToFile();
};
