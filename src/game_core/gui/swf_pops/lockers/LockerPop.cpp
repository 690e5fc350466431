/*
 * Ties a PIN pad to a waiting script line. Make sets the pad's callback after construction, since
 * a weak pointer needs the finished shared object; being weak, it does not let the pad keep its
 * own pop-up alive.
 */
#include "game_core/gui/swf_pops/lockers/LockerPop.h"

#include "Game.h"
#include "amap/scripts/OnsScript.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/gui/swf_pops/lockers/PinLock.h"

LockerPop::LockerPop(std::shared_ptr<PinLock> p, std::shared_ptr<OnsScript> s) : pad(std::move(p)), script(std::move(s)) {
  name = "lockerpop";
  Init();
}

std::shared_ptr<LockerPop> LockerPop::Make(std::shared_ptr<PinLock> pad, std::shared_ptr<OnsScript> script) {
  auto pop = std::make_shared<LockerPop>(std::move(pad), std::move(script));
  std::weak_ptr<LockerPop> weak = pop;
  if (pop->pad)
    pop->pad->onopen = [weak] {
      if (auto p = weak.lock()) p->Open();
    };
  return pop;
}

void LockerPop::Build() {
  if (pad) AddDo(pad);
}

void LockerPop::OnClean() {
  if (pad) pad->Clean();
}

void LockerPop::Open() {
  auto keep_me = shared_from_this();  // the back function takes it off the stage
  // Taken out of the member first, so a second Open finds no line to run. The line runs after the
  // back button, once the round has been told to resume.
  std::shared_ptr<OnsScript> run = std::move(script);
  script.reset();
  if (Logic* logic = Logic::Now()) logic->BackButton();
  if (run) run->Excute();
}
