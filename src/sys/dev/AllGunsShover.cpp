/*
 * Draws a contact sheet of weapon pictures when the developer tools are on. The first pass loads
 * the pictures and finds the greatest width and height; the second builds equal cells from those,
 * which the grid arranges for saving.
 */
#include "sys/dev/AllGunsShover.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "menu/elements/FilledRect.h"
#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/GridSprite.h"
#include "sys/Sys.h"
#include "sys/dev/DevKit.h"
#include "sys/dev/DevSheets.h"
#include "sys/fonts/RastTextField.h"

AllGunsShover::AllGunsShover() {
  if (!DevKit::On("AllGunsShover") || !Sys::disk) return;
  // Sorts the sheet by name; files sharing a base name in different sub-folders collapse into the
  // last one loaded.
  std::map<std::string, PicturePtr> guns;
  int w = 0, h = 0;
  const std::string folder = Sys::disk->folder_app + "textures/weapon_ui/";
  for (const std::string& file : Sys::disk->GetAllFilesInDirAndSubDir(folder, "png")) {
    PicturePtr pic = Sys::disk->OpenPng(file);
    if (!pic) continue;
    guns[DevKit::Base(FileSystem::FileName(file))] = pic;
    w = std::max(w, pic->width);
    h = std::max(h, pic->height);
  }
  std::vector<DisplayObjectPtr> cells;
  for (const auto& [key, pic] : guns) {
    auto cell = std::make_shared<DisplayContainer>();
    cell->AddChild(std::make_shared<FilledRect>(w + 4, h + 4, 0xFFFFFF));
    auto gun = std::make_shared<Bitmap>(pic);
    // The cell is 4 pixels larger than the largest picture: with w 40, a picture 30 wide sits at
    // (44 - 30) / 2 = 7.
    gun->x = DevSheets::Round((w + 4 - pic->width) / 2.0);
    gun->y = DevSheets::Round((h + 4 - pic->height) / 2.0);
    cell->AddChild(gun);
    auto label = RastTextField::Make(key, 0, 0, RastFontStyle("", 0x000000));
    label->alpha = 0.3;
    label->x = DevSheets::Round((w + 4 - label->Width()) / 2.0);
    // The label starts 2 pixels above the cell's lower edge.
    label->y = h + 4 - 2;
    cell->AddChild(label);
    cells.push_back(cell);
  }
  GridSprite grid(cells, 4, 2);
  DevSheets::Save(grid, "all_guns.png");
}
