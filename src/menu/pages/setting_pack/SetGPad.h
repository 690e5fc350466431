#pragma once
#include <memory>
#include <set>
#include <string>

#include "menu/DefaultPage.h"

class PadControls;
class PadInfo;
class RastTextField;

// The game-pad binding page (page 10402): "reset" learns which pad the player uses and then one control
// per action, in a fixed order. Leaving saves the user without upload.
class SetGPad : public DefaultPage {
 public:
  static constexpr const char* ACTIONS[10] = {"up", "down", "left", "right", "jump", "fire", "r", "e", "q", "back"};

  SetGPad();
  void Build() override;
  void Clean() override;

  int current = 0;  // the learning step, 0 = not learning
  std::set<std::string> setted;
  std::string last_but;
  std::shared_ptr<RastTextField> text;
  std::shared_ptr<PadInfo> legend;

  void Reset();
  void StepPep();
  void Finish();
  void OnPad(const std::string& control);
  static std::string* Field(PadControls& p, const std::string& action);

 private:
  void OnClick(const std::string& name);
  void Show(const std::string& line);
};
