#pragma once
#include <map>
#include <memory>
#include <string>

#include "menu/DefaultPage.h"

class KCControls;
class NameAndChar;

// The controls page (page 104): touch switches on touch devices, one key-binding row per action on
// desktops, the way to the game-pad page where pads are supported. Leaving saves the user without upload.
class SetControls : public DefaultPage {
 public:
  static constexpr const char* ACTIONS[9] = {"up", "down", "left", "right", "fire", "jump", "q", "e", "r"};

  SetControls();
  void Build() override;
  void Clean() override;

  std::map<std::string, std::shared_ptr<NameAndChar>> rows;

  // Binds the key to the row's action and clears it from every other action.
  void NewBut(NameAndChar& row, int char_code, int key_code);
  static unsigned* Field(KCControls& k, const std::string& action);
  // The key's name in capitals, "•" for a key without one.
  static std::string KeyName(unsigned key_code);
  static bool TouchDevice();

 private:
  void OnSwitch(bool state, const std::string& name);
  void OnClick(const std::string& name);
};
