#include "menu/sw_parts/IconButton.h"

#include "sys/Disk.h"
#include "sys/Sys.h"

DisplayObjectPtr IconButton::Icon(const std::string& icon) {
  // The name becomes part of a path: only a plain name counts.
  if (!Sys::disk || icon.empty() || icon.find_first_of("/\\") != std::string::npos || icon.find("..") != std::string::npos)
    return nullptr;
  PicturePtr p = Sys::disk->OpenPng(Sys::disk->folder_app + "gui/icons/" + icon + ".png");
  return p ? std::make_shared<Bitmap>(p) : nullptr;
}

IconButton::IconButton(const std::string& nm, Function fn, uint32_t up, uint32_t over, int bw, int bh) {
  Build(nm, std::move(fn), bw, bh, Icon(nm), up, over, 0);
}
