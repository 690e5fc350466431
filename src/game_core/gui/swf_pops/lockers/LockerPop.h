#pragma once
#include <memory>

#include "game_core/gui/swf_pops/IngamePopMenu.h"

class PinLock;
class OnsScript;

// The in-game pop-up of a PIN pad. The right code resumes the round (its back function, which closes the
// pop-up) and then runs the waiting line; closing the pop-up otherwise drops the line.
class LockerPop : public IngamePopMenu {
 public:
  std::shared_ptr<PinLock> pad;
  std::shared_ptr<OnsScript> script;

  static std::shared_ptr<LockerPop> Make(std::shared_ptr<PinLock> pad, std::shared_ptr<OnsScript> script);
  void Open();

  LockerPop(std::shared_ptr<PinLock> pad, std::shared_ptr<OnsScript> script);
};
