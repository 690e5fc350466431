#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

class DefaultTools;
class RastTextField;

// The editor's bar over the field: the top row of command and section buttons, the tool strip under it,
// the section panel holder, the selected object's panel holder, the vision strip over the info line at
// the bottom and, for touch input, the pan and zoom pad. Sizes in GUI units.
class TopBar : public Sprite {
 public:
  // Made and built; its buttons reach the bar that stands in the editor at the time of their click.
  static std::shared_ptr<TopBar> Make();
  // The top bar of the editor on screen, or null.
  static std::shared_ptr<TopBar> Current();

  int vertical_space = 0;  // the editor's height below the top row
  std::shared_ptr<DefaultTools> def_tools;
  double def_ends_x = 0;  // just right of the tool strip
  SpritePtr top_keeper, keeper, setkeeper, info_string, visionstrip;
  SpritePtr pad;  // the pan and zoom pad, when shown
  std::shared_ptr<RastTextField> info;
  bool show_vision = true;

  void Build();
  void ShakeTopButtons();
  void SetSection(const std::string& name);
  void SetTool(const std::string& name);
  void OnClickTop(const std::string& name);
  void ShakeVision();
  // The vision strip's switches: lights, trigger outlines, units, and the strip folded to one button.
  void OnVision(const std::string& name);
  void ShakeInfoString();
  void MakeSetBar();

  // The info line's text for the editor's present map and room ("ME0" while there is no map).
  static std::string InfoLine();
  // The names of the top row's left and right groups ("|" a separator).
  static std::vector<std::string> LeftGroup(bool developer_mode);
  static std::vector<std::string> RightGroup(bool developer_editor);
};
