#include "map_editor/gui/sections/SetRoomSection.h"

#include "Game.h"
#include "amap/Map.h"
#include "map_editor/MapEditor.h"
#include "menu/elements/butts/ButtonEdF.h"
#include "menu/elements/butts/ButtonText.h"
#include "sys/fonts/RastTextField.h"

namespace {
constexpr const char* kCreate = "ed_crt";
}

void SetRoomSection::Build() {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->map) return;
  Map& map = *ed->map;
  map.FilterRooms();
  const ButtonEdF::Function fn = [this](const std::string& n) { OnRoom(n); };
  // A room may be named like the button that creates one: that button has its own function.
  Add(std::make_shared<ButtonText>(kCreate, "", [this] { OnRoom(""); }, 60, 16));
  for (const auto& [name, room] : map.rooms) {
    // A room's name comes from the map file: it is shown as it stands, never looked up as a phrase or
    // as a picture path.
    auto face = RastTextField::MakeVerbatim(name, 0);
    const uint32_t up = name == map.last_room ? OPEN : ButtonEdF::DEFAULT;
    Add(std::make_shared<ButtonEdF>(face, fn, up, ButtonEdF::DEFAULT, ButtonEdF::DEFAULT, name, 60, 16));
  }
}

void SetRoomSection::OnRoom(const std::string& name) {
  MapEditor* ed = Game::editor;
  if (!ed) return;
  ed->OpenRoom(name);
  Shake();
}
