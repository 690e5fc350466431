#pragma once

#include "playerdata/PlayerRecord.h"

// Key bindings (record "keyboard"): virtual-key codes, 0 = unset.
class KCControls : public PlayerRecord {
 public:
  unsigned up = 0, down = 0, left = 0, right = 0, jump = 0, fire = 0, q = 0, r = 0, e = 0;

  void Describe(RecordFields& t) override;
  void ChekMe() override;
  void Reset();
  // Movement presets; each also marks the movement keys as chosen. The argument has no effect.
  void WASD_c(bool full = false);
  void ARR_c(bool full = false);
  void PAD_c(bool full = false);

 private:
  void Preset(unsigned u, unsigned d, unsigned l, unsigned rt);
};
