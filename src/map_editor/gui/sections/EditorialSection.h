#pragma once
#include <string>
#include <vector>

#include "map_editor/gui/sections/UniSection.h"

// The developer editor's panel of tools (section "noicon"): the map picture, reading a room from a tile
// picture, merging another map's rooms, writing the room as a tile picture, the bit colour palette and
// the track overlay. It has no state; its headline and button names have no phrases and show as they are.
class EditorialSection : public UniSection {
 public:
  static constexpr int BUTTON_W = 83, BUTTON_H = 16;
  EditorialSection() : UniSection("editorial") {}

  // The buttons in their order.
  static const std::vector<std::string>& Buttons();
  // What a button starts.
  static void Run(const std::string& name);

 protected:
  void Build() override;
};
