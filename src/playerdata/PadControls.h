#pragma once
#include <string>

#include "playerdata/PlayerRecord.h"

// Game-pad bindings (record "pad"): the pad's device id and one control id per action, "" = unset.
class PadControls : public PlayerRecord {
 public:
  std::string pad_id, up, down, left, right, jump, fire, q, r, e, back;

  void Describe(RecordFields& t) override;
  void ChekMe() override;
  void Reset();
};
