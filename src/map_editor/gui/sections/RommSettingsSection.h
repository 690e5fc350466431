#pragma once
#include <memory>
#include <string>

#include "map_editor/gui/sections/UniSection.h"

class SelectTool;

// The room settings panel (section "settings"): the current room's weather, background, sky colour,
// ambient light colour and gravity, and the button that cleans the room after a question. Each choice
// goes into the map at once (the file gets it with the next save).
class RommSettingsSection : public UniSection {
 public:
  RommSettingsSection() : UniSection("ed_set_rm") {}

  std::shared_ptr<SelectTool> wather_slide;  // the weather row
  std::shared_ptr<SelectTool> gravi;         // the gravity row

  // The gravity of a button name ("grv_98": 9.8) and the button that marks a gravity.
  static double GravityOf(const std::string& button);
  static std::string GravityButton(double gravity);
  static const std::vector<std::string>& GravityButtons();

  void OnWeather(const std::string& name);
  void OnGravity(const std::string& name);
  void OnButton(const std::string& name);

 protected:
  void Build() override;
};
