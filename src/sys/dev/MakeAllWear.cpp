/*
 * Walks the wear pictures and prints one XML leaf for each that fits a slot, with the file's base
 * name as its text.
 */
#include "sys/dev/MakeAllWear.h"

#include "amap/MapXmlPrinter.h"
#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/dev/DevKit.h"

MakeAllWear::MakeAllWear() {
  if (!DevKit::On("MakeAllWear") || !Sys::disk) return;
  Sys::Out("Making all wear XML", "MakeAllWear");
  const std::string folder = FileSystem::Join(Sys::disk->folder_app, SOURCE);
  MapXmlPrinter p;
  p.Open("suits");
  for (const std::string& file : FileSystem::List(folder)) {
    // The extension is compared as written: "a.PNG" is no wear picture.
    if (FileSystem::Extension(file) != "png" || !FileSystem::IsFile(FileSystem::Join(folder, file))) continue;
    PicturePtr pic = Sys::disk->OpenPng(FileSystem::Join(folder, file));
    if (!pic) continue;
    // The width alone picks the slot; a picture of another width, say 16, gets a null slot and is
    // left out.
    const char* slot = pic->width == 7 ? "legs" : pic->width == 13 ? "head" : pic->width == 21 ? "body" : nullptr;
    if (slot) p.Leaf(slot, DevKit::Base(file));
  }
  // Saved even when no picture matched a slot.
  Sys::disk->SaveStringFile(p.Take(), DevKit::Folder() + OUTPUT);
}
