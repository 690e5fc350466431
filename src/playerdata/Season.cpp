#include "playerdata/Season.h"

Season::Season(const std::string& n, bool native, bool uc) : native_pack(native), name(n), under_construction(uc) {
  // A player's own season has nothing to unlock.
  comlete_ep.assign(SLOTS, !native);
}

std::string Season::GetSaveString() const {
  std::string s = name + ":";
  for (int i = 0; i < SLOTS; ++i) s += comlete_ep[i] ? '1' : '0';
  return s;
}
