#pragma once
#include <string>

#include "map_editor/gui/sections/UniSection.h"

// The rooms panel (section "rooms"): "Create" and one button per room of the map, the open room's green.
// A click opens that room (or a new one), then the panel rebuilds. While a door tool is armed the selected
// trigger stays selected across the rooms, so the next field click aims the door.
class SetRoomSection : public UniSection {
 public:
  static constexpr uint32_t OPEN = 0x738F2B;
  SetRoomSection() : UniSection("ed_rooms") {}

  // Opens the room of that name; "" creates one.
  void OnRoom(const std::string& name);

 protected:
  void Build() override;
};
