// The hero skeleton "units/skeletons/man.xml": any bytes, used to cut the composed hero texture into the
// hero's frames and to draw the menu icon, without a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "amap/Unit.h"
#include "parts/uman/Uman.h"
#include "parts/uman/UmanIconDrawer.h"
#include "parts/uman/UmanPatternMaking.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Folders({"textures/uman/"});
  fuzz::Managers();
  fuzz::Put(fuzz::App(UmanPatternMaking::SKELETON), std::string(reinterpret_cast<const char*>(data), size));
  Uman hero(0, "");
  UmanPatternMaking cut(hero, false);
  UmanIconDrawer icon(hero);
  if (!hero.icon || hero.icon->width != UmanIconDrawer::SIZE) __builtin_trap();
  hero.Drop();
  Unit::Units.clear();
  Unit::Bitmaps.clear();
  return 0;
}
