#pragma once
#include <memory>

class OnsScript;
class OnS;

// The object command table: the actions of a "this" or "that" run, which change the target itself
// (hit points, picture, rotation, behaviour, scripts, data slots) or turn it into something else. Every
// action it does not know goes on to the map command table with the same run and target.
class ThisThatCommands {
 public:
  explicit ThisThatCommands(OnsScript& run);

 private:
  OnsScript& run_;
  std::shared_ptr<OnS> t_;

  void ActConvert();
  void ActElevator();
  void ActKill();
  void ActTransport();
  void ActSwitch();
  void ActSwitchLight();
  void ActBonus();
  void ActBlow();
  void ActKmp();
  void ActHit();
  void ActOn();
  void ActOff();
  void ActOnOff();
  void ActSet();
  void SetRotation();
};
