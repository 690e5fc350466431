/*
 * Splits a text file into lines and builds one text field per line and font, which DevSheets::Save
 * turns into a PNG. The work is done in the constructor, and only with the developer switch on and
 * a disk present.
 */
#include "sys/dev/HeaderMaker.h"

#include <cmath>

#include "sys/Disk.h"
#include "sys/RoundRandom.h"
#include "sys/Sys.h"
#include "sys/dev/DevKit.h"
#include "sys/dev/DevSheets.h"
#include "sys/fonts/RastTextField.h"

std::vector<std::string> HeaderMaker::Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t lf = text.find('\n', start);
    std::string line = text.substr(start, lf == std::string::npos ? std::string::npos : lf - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
    // What follows the last LF is a line too, even when empty: "a\nb\n" gives "a", "b" and "", and
    // an empty text gives one empty line.
    if (lf == std::string::npos) break;
    start = lf + 1;
  }
  return out;
}

HeaderMaker::HeaderMaker() {
  if (!DevKit::On("MakeHeaders") || !Sys::disk) return;
  Sys::Out("Making headers", "MakeHeaders");
  for (const std::string& line : Lines(Sys::disk->OpenStringFile(DevKit::Folder() + SOURCE))) {
    Sys::Out("Header: " + line, "MH");
    for (const char* font : {"", "grubwick"}) {
      auto text = RastTextField::Make(line, 0, 0, RastFontStyle(font));
      const long number = long(DevSheets::Round(RoundRandom::Num() * 500000));
      std::string file = "header_" + std::to_string(number) + ".png";
      // An empty line has no size: the rest of that line is skipped.
      if (!DevSheets::Save(*text, file)) break;
    }
  }
}
