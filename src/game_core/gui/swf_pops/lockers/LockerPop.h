#pragma once
#include <memory>

#include "game_core/gui/swf_pops/IngamePopMenu.h"

class PinLock;
class OnsScript;

// The pop-up of a PIN pad over the paused round. The right code resumes the round (which closes the
// pop-up) and then runs the waiting line once; closing the pop-up with the back keys drops the line.
class LockerPop : public IngamePopMenu {
 public:
  std::shared_ptr<PinLock> pad;
  std::shared_ptr<OnsScript> script;

  // The pop-up with the pad's `onopen` pointed at its Open.
  static std::shared_ptr<LockerPop> Make(std::shared_ptr<PinLock> pad, std::shared_ptr<OnsScript> script);
  void Open();

  LockerPop(std::shared_ptr<PinLock> pad, std::shared_ptr<OnsScript> script);

 protected:
  void Build() override;
  void OnClean() override;
};
