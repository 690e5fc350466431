// Shape and compound drawings over any bytes: both readers take the text, then units of each library entry
// get their bodies in a room space that steps and answers queries.
#include <cstdint>
#include <memory>
#include <string>

#include "Game.h"
#include "amap/Room.h"
#include "amap/Unit.h"
#include "game_core/fzxphys/CompoundProtosIniter.h"
#include "game_core/fzxphys/CustomShapeIniter.h"
#include "game_core/fzxphys/Fzx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool wired = (Game::WireServices(), true);  // the units and bodies call up through their slots
  (void)wired;
  std::string text(reinterpret_cast<const char*>(data), size);
  Fzx fzx;
  CustomShapeIniter(fzx).CreateShape(text, "f");
  CompoundProtosIniter(fzx).CreateCompound(text, "f");
  Room room;
  fzx.SwitchRoom(room, 64, 64, -32, -32);
  for (const char* shape : {"#f", "$f"}) {
    for (bool solid : {true, false}) {
      auto u = std::make_shared<Unit>("u", 3, -5, 0.5, 1.5, false);
      u->f_shape = shape;
      u->solid = solid;
      room.units.push_back(u);
      fzx.DrawUnit(*u, true);
      if (u->f_body) {
        fzx.GetRandPointInBody(*u->f_body);
        u->scale_x = -1;
        fzx.ScaleXUnit(*u);
      }
    }
  }
  for (int i = 0; i < 3; ++i) fzx.Frame(1.0 / 60, -32, -32);
  fzx.GetHitters(0, 0);
  fzx.RayCastMult(-50, 0, 0, 100);
  for (auto& u : room.units) fzx.DrawUnit(*u, false);
  return 0;
}
