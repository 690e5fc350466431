#pragma once
#include <map>
#include <string>

#include "platform/gfx/Picture.h"

class ClipFile;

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

  // Developer mode only. The clip stage first: every clip of every cold font folder is loaded (in the
  // background) and its labelled frames become that folder's "pre.xml" and "pre.png"; once the last clip
  // has been read (at once when there is none) the font stage bakes every active font, reads it back and
  // runs the font test.
  void GenerateFonts();

  // Reads one ready font from the application folder; false when its files are missing. `fresh` skips the
  // picture cache (after baking, the cache may still hold the former sheet).
  static bool ReadFont(const std::string& name, bool fresh = false);
  // Reads the bake settings of a cold font's "css.txt" ("key=value" lines) into the fields above.
  void ReadCss(const std::string& text);
  // The character a glyph clip's frame label names: two units name the second, one unit itself, a longer
  // label is a decimal code (0 when it is no number).
  static int LabelCode(const std::string& label);
  // The clip stage of one loaded glyph clip: "pre.xml" and "pre.png" in the clip's font folder.
  static void ClipStage(const ClipFile& clip);

 private:
  void ResetSettings();
  void FontStage();
  void BakeFont(const std::string& name);
};
