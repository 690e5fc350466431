#pragma once
#include <string>

// Splits a joined phrase file (see MakeAllStringsToFile) back into phrase files: one per `fold`, in the
// folder "strings" beside the chosen file. The constructor asks for the file (an open dialog starting in
// the desktop folder); cancelling does nothing.
class ReadAllStringsFromFile {
 public:
  ReadAllStringsFromFile();
  // The split of one joined file, as the dialog's choice runs it. The file is UTF-8 like every text file
  // of the system; one that does not parse writes nothing.
  static void Read(const std::string& path);
};
