/*
 * Makes a picture and a list entry for each colour, tying the two together through NameOf(): the
 * entry's name is the picture's file name without ".png".
 */
#include "sys/dev/autobitmaker/ColorBitMaker.h"

#include <cstdio>

#include "amap/MapXmlPrinter.h"
#include "sys/Disk.h"
#include "sys/SavePng.h"
#include "sys/Sys.h"
#include "sys/dev/DevKit.h"

const std::vector<uint32_t>& ColorBitMaker::Colors() {
  static const std::vector<uint32_t> colors = {0x000000, 0xFFFFFF, 0x000FFF, 0x5FBB46, 0x08B802};
  return colors;
}

std::string ColorBitMaker::NameOf(uint32_t rgb) {
  char buf[16];
  // The mask drops anything above the 24 colour bits, so six digits are the most: 0x000FFF gives
  // "fff", and black gives "0".
  std::snprintf(buf, sizeof buf, "%x", unsigned(rgb & 0xFFFFFF));
  return buf;
}

ColorBitMaker::ColorBitMaker() {
  if (!DevKit::On("ColorBitMaker") || !Sys::disk) return;
  Sys::Out("Colors are here! All 2!", "ColorBitMaker");
  const std::string folder = DevKit::Folder() + FOLDER;
  MapXmlPrinter p;
  p.Open("bits");
  for (uint32_t rgb : Colors()) {
    // The top byte FF makes the pixels opaque.
    SavePng(folder + "sprites/" + NameOf(rgb) + ".png", Picture(16, 16, 0xFF000000u | rgb));
    p.Begin("bit");
    p.Attr("name", NameOf(rgb));
    p.End();
  }
  Sys::disk->SaveStringFile(p.Take(), folder + "autocolors.xml");
}
