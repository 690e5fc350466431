/*
 * Composes the hero's texture, cuts it by the skeleton and draws the standing frame onto a small
 * transparent picture. If the skeleton or the texture is missing, the hero still gets an icon, a
 * blank one.
 */
#include "parts/uman/UmanIconDrawer.h"

#include <pugixml.hpp>

#include "amap/Unit.h"
#include "parts/uman/Uman.h"
#include "parts/uman/UmanPatternMaking.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/floppy/MakeFromSkeleton.h"

UmanIconDrawer::UmanIconDrawer(Uman& u) {
  Sys::Out("Cooking new icon for menu", "UmanBitmapDrawer");
  PicturePtr tex = UmanPatternMaking(u, true).Clone();
  // The cutter needs a unit of the current look, whose name begins the frame key looked up below.
  u.MakeUnit();
  auto icon = std::make_shared<Picture>(SIZE, SIZE, 0);
  XmlDoc skeleton;
  try {
    skeleton = Sys::disk ? Sys::disk->OpenXml(UmanPatternMaking::SKELETON) : nullptr;
  } catch (const std::exception& e) {
    Sys::ErrorCatcher(SysError::Of(e), "Hero skeleton unreadable", "UmanBitmapDrawer");
  }
  if (skeleton && !tex->Empty()) {
    MakeFromSkeleton cut(*u.unit, *tex, skeleton->document_element(), true);
    auto it = cut.pics.find(u.unit->name + "_0_stand_00");
    if (it != cut.pics.end()) icon->Draw(*it->second, 3, 1);
  }
  u.icon = icon;
}
