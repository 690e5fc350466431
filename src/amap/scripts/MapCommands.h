#pragma once
#include <memory>
#include <string>

class OnsScript;
class OnS;

// The map command table: the actions of a run whose first word is neither "this" nor "that", and
// every action the object table does not know. Each acts on or around the run's target. An action
// that is not in the table fails the line (logged once); an action whose condition on its target is
// not met does nothing.
class MapCommands {
 public:
  explicit MapCommands(OnsScript& run);

 private:
  OnsScript& run_;
  std::shared_ptr<OnS> t_;

  void ActBonus();
  void ActWeapon();
  void ActWin();
  void ActWinpoint();
  void ActLose();
  void ActPop();
  void ActChekpoint();
  void ActTest();
  void ActCall();
  void ActGame();
  void ActInfo();
  void ActFake();
  void ActShop();
  void ActMap();
  void ActScript();
  void ActBlow();
  void ActFx();
  void ActLock();
  void ActTrap();
  void ActGoto();
  void ActWaypoint();
  void ActAdd();
  void ActKill();
  void ActStart();
  void ActIgc();
  void ActRv();
  void ActIf();
  void ActSet();
  void ActUnit();

  void OnAdd(OnsScript& run, const std::shared_ptr<OnS>& object);
  void KillOnsInZone(const std::shared_ptr<OnS>& object, const std::string& kind);
};
