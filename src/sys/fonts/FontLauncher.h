#pragma once
#include <map>
#include <string>

#include "platform/gfx/Picture.h"

// Loads the ready raster fonts at start-up (launch = true) or, in developer mode, bakes the cold font
// material of the developer folder into ready fonts (GenerateFonts).
class FontLauncher {
 public:
  explicit FontLauncher(bool launch);

  // Bake settings of the font being baked, reset for every font before its css.txt is read.
  bool caps = false;
  std::string accords;
  int letter_spacing = 1;
  int space = 3;

  void GenerateFonts();

  // Reads one ready font from the application folder; false when its files are missing. `fresh` skips the
  // picture cache (after baking, the cache may still hold the former sheet).
  static bool ReadFont(const std::string& name, bool fresh = false);
  // Reads the bake settings of a cold font's "css.txt" ("key=value" lines) into the fields above.
  void ReadCss(const std::string& text);

 private:
  void ResetSettings();
  void BakeFont(const std::string& name);
};
