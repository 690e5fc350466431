// The wear list "wiki/clothes.xml": any bytes give a wardrobe of plain-named items, each slot sorted by
// price with ids in that order.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "parts/uman/Garderob.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Folders();
  static bool pictures = [] {
    for (const char* n : {"hcap", "bcoat", "lboot", "balk", "hkust"})
      fuzz::Put(fuzz::App(std::string("textures/uman/wear/") + n + ".png"), "");
    return true;
  }();
  (void)pictures;
  fuzz::Put(fuzz::App(Garderob::CLOTHES_FILE), std::string(reinterpret_cast<const char*>(data), size));
  Garderob g;
  for (auto* slot : {&g.heads, &g.bodys, &g.legs})
    for (size_t i = 0; i < slot->size(); ++i) {
      const Wear& w = *(*slot)[i];
      if (w.id != int(i) || (i && (*slot)[i - 1]->price > w.price)) __builtin_trap();
      if (w.name.find('/') != std::string::npos || w.name.find("..") != std::string::npos) __builtin_trap();
    }
  return 0;
}
