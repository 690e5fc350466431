/*
 * Gives the developer sheets one way to snapshot a display object to a PNG; without a disk Shots()
 * is empty.
 */
#include "sys/dev/DevSheets.h"

#include <cmath>

#include "sys/BitmapDataFromDo.h"
#include "sys/Disk.h"
#include "sys/SavePng.h"
#include "sys/Sys.h"

std::string DevSheets::Shots() { return Sys::disk ? Sys::disk->folder_user + "screenshots/" : ""; }

bool DevSheets::Save(DisplayObject& object, const std::string& file) {
  BitmapDataFromDo shot(object);
  if (!shot.picture) return false;
  SavePng(Shots() + file, *shot.picture);
  return true;
}

// Halves go up: 2.5 gives 3, -2.5 gives -2.
double DevSheets::Round(double v) { return std::floor(v + 0.5); }
