/*
 * Offers the developer tools as a column of buttons and starts them by name. Build makes one
 * button from each name in Buttons, and Run compares the clicked name with the same strings, so an
 * added or renamed button needs its branch there too; an unknown name does nothing.
 */
#include "map_editor/gui/sections/EditorialSection.h"

#include <memory>

#include "Game.h"
#include "map_editor/MapEditor.h"
#include "map_editor/devdev/MakeBitColorsPalette.h"
#include "map_editor/devdev/MergerMaps.h"
#include "map_editor/devdev/OpenAnalytics.h"
#include "map_editor/devdev/OpenMapFromPNG.h"
#include "map_editor/devdev/SaveToPngDesti.h"
#include "menu/elements/butts/ButtonText.h"

const std::vector<std::string>& EditorialSection::Buttons() {
  static const std::vector<std::string> names = {"screenshoot", "openfrom", "mergermaps", "saveto", "make palette",
                                                 "analytics"};
  return names;
}

void EditorialSection::Build() {
  for (const std::string& n : Buttons()) Add(std::make_shared<ButtonText>(n, n, &EditorialSection::Run, BUTTON_W, BUTTON_H));
}

void EditorialSection::Run(const std::string& name) {
  MapEditor* ed = Game::editor;
  if (!ed) return;
  if (name == "screenshoot") {
    if (ed->joints.map_picture) ed->joints.map_picture();
  } else if (name == "openfrom") {
    // Constructing the tool is the whole call, here and in the branches like it; the object is
    // gone at the end of the branch.
    OpenMapFromPNG tool;
  } else if (name == "mergermaps") {
    MergerMaps tool;
  } else if (name == "saveto") {
    SaveToPngDesti tool;
  } else if (name == "make palette") {
    MakeBitColorsPalette tool;
  } else if (name == "analytics") {
    if (ed->analytics) ed->analytics->LoadFiles();
  }
}
