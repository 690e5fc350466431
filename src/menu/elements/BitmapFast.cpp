/*
 * Opens a picture by path through Sys::disk; without a disk the bitmap stays empty too.
 */
#include "menu/elements/BitmapFast.h"

#include "sys/Disk.h"
#include "sys/Sys.h"

BitmapFast::BitmapFast(const std::string& path) {
  if (Sys::disk)
    if (PicturePtr p = Sys::disk->OpenPicture(path)) SetPicture(p);
}
