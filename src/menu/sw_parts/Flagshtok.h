#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

// The language flag switcher: closed, one button with the current language's flag; opened, one button
// per flag of the menu's flag table stacked downward. A language flag sets the language and builds the
// page on screen again; the extra flag "qv" opens the cheat keypad page.
class Flagshtok : public DisplayContainer {
 public:
  static constexpr const char* FOLDER = "gui/flags";
  static constexpr const char* CHEAT_FLAG = "qv";

  // With autoplace: scaled to the menu, its top-right corner one menu pixel in from the screen's, and
  // added to the content sub-layer.
  static std::shared_ptr<Flagshtok> Make(bool autoplace = true);
  void Rebuild();
  void Open();
  // Fills the menu's flag table from the PNG files of the flag folder when it is empty.
  static void LoadFlags();

 private:
  void OnFlag(const std::string& name);
  std::shared_ptr<DisplayObject> FlagButton(const std::string& name, const std::string& key);
};
