/*
 * Edits the current room directly: Build makes the controls from the room's values and the
 * handlers write the choices back. Weather and gravity are stored at once and move the mark in
 * their own row, while the other buttons share OnButton, which opens a pop-up whose callback does
 * the work later. The code that writes a value fetches the room afresh through Current, since
 * another room may be open by then.
 */
#include "map_editor/gui/sections/RommSettingsSection.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "amap/Map.h"
#include "amap/WeatherPresets.h"
#include "map_editor/MapEditor.h"
#include "map_editor/clicks/DisposeRoom.h"
#include "map_editor/gui/EditorGUI.h"
#include "map_editor/gui/assets/BackGrndPopUp.h"
#include "map_editor/gui/assets/ColorFsPopUp.h"
#include "map_editor/gui/assets/TextAndButtonsWindow.h"
#include "map_editor/gui/field/FieldSWF.h"
#include "map_editor/gui/topsets/SelectTool.h"
#include "menu/elements/butts/ButtonColor.h"
#include "sys/fonts/RastTextField.h"
#include "sys/fonts/TextFit.h"

namespace {
Room* Current() {
  // The pointer is borrowed from the map, which keeps ownership: use it at once and do not store
  // it.
  MapEditor* ed = Game::editor;
  return ed && ed->map ? ed->map->room.get() : nullptr;
}
}  // namespace

const std::vector<std::string>& RommSettingsSection::GravityButtons() {
  static const std::vector<std::string> names = {"grv_0", "grv_16", "grv_32", "grv_98", "grv_240"};
  return names;
}

double RommSettingsSection::GravityOf(const std::string& button) {
  // Skips the four characters of "grv_" and reads tenths, so "grv_16" gives 1.6. The name needs at
  // least four characters, or substr throws.
  return std::atoi(button.substr(4).c_str()) / 10.0;
}

std::string RommSettingsSection::GravityButton(double gravity) {
  // Rounds up to whole tenths, so 1.55 also gives "grv_16". A gravity between the listed steps,
  // such as 5, gives "grv_50", which is no button's name.
  return "grv_" + std::to_string(int(std::ceil(gravity * 10)));
}

void RommSettingsSection::Build() {
  Room* room = Current();
  if (!room) return;
  AddHeader("ed_wthr");
  const std::vector<std::string> weathers = WeatherPresets::AllPresets();
  // Building the panel can change the room: a weather outside the presets is replaced by the first
  // one, so the row has a button to mark. The preset list must not be empty.
  if (std::find(weathers.begin(), weathers.end(), room->weather) == weathers.end()) room->weather = weathers[0];
  wather_slide = std::make_shared<SelectTool>(weathers, [this](const std::string& n) { OnWeather(n); }, room->weather);
  // Must go in before the block below, whose halves are taken from the panel's width so far.
  Add(wather_slide);

  // Background and light: the two captions over the background button with the sky colour beside it, and
  // the ambient colour under "ed_lights".
  const double half = PanelWidth() / 2;
  const ButtonEdF::Function fn = [this](const std::string& n) { OnButton(n); };
  auto block = std::make_shared<Sprite>();
  auto bg = RastTextField::Make("ed_bg_clr");
  auto lights = RastTextField::Make("ed_lights");
  lights->x = half;
  // Each caption keeps to its half, so that the two never run into each other.
  TextFit::Into(*bg, half - 1);
  TextFit::Into(*lights, half);
  block->AddChild(bg);
  block->AddChild(lights);
  const double row = std::max(bg->Height(), lights->Height()) + 1;
  auto pick = std::make_shared<ButtonEdF>("picback", fn);
  pick->y = row;
  // The colour starts at 17 and ends 1 unit short of the middle: with a half of 60 it is 42 wide
  // and ends at 59.
  auto sky = std::make_shared<ButtonColor>("clr", fn, room->stage_color, int(half - 2 - 16), 16);
  sky->x = 17;
  sky->y = row;
  auto ambient = std::make_shared<ButtonColor>("light", fn, room->light, int(half), 16);
  ambient->x = half;
  ambient->y = row;
  block->AddChild(pick);
  block->AddChild(sky);
  block->AddChild(ambient);
  Add(block);

  AddHeader("ed_grv");
  gravi = std::make_shared<SelectTool>(GravityButtons(), [this](const std::string& n) { OnGravity(n); },
                                       GravityButton(room->gravity));
  Add(gravi);
  Add(std::make_shared<ButtonEdF>("ed_cln", fn, 0xF15738, 0x991900, 0x3D0300, "", int(PanelWidth()), 16), 2);
}

void RommSettingsSection::OnWeather(const std::string& name) {
  Room* room = Current();
  if (!room) return;
  room->weather = name;
  wather_slide->Shake(name);
}

void RommSettingsSection::OnGravity(const std::string& name) {
  Room* room = Current();
  if (!room) return;
  room->gravity = GravityOf(name);
  // Marks from the stored number, not the clicked name, so the row shows the same button as after
  // a rebuild.
  gravi->Shake(GravityButton(room->gravity));
}

void RommSettingsSection::OnButton(const std::string& name) {
  // The pop-ups outlive a rebuild of the panel: their functions reach the room and the panel on screen
  // at the time of the choice.
  std::weak_ptr<DisplayObject> weak = weak_from_this();
  // Makes the callback for one colour of the room, so that sky and ambient light share it; the
  // member pointer says which field is written.
  auto colour = [weak](uint32_t Room::*field) {
    return [weak, field](uint32_t c) {
      Room* room = Current();
      MapEditor* ed = Game::editor;
      if (!room || !ed) return;
      room->*field = c;
      if (ed->fieldX) ed->fieldX->View();
      // Rebuilds the colour buttons from the room. With the panel gone the colour is still stored
      // and the field still redrawn.
      if (auto self = std::static_pointer_cast<RommSettingsSection>(weak.lock())) self->Shake();
    };
  };
  if (name == "picback") {
    BackGrndPopUp::Make([](const std::string& back) {
      Room* room = Current();
      MapEditor* ed = Game::editor;
      if (!room || !ed) return;
      room->background = back == "none" ? "" : back;
      if (ed->gui) ed->gui->Scale(0, true);
    });
  } else if (name == "clr") {
    ColorFsPopUp::Make(colour(&Room::stage_color), "colorpicksky");
  } else if (name == "light") {
    ColorFsPopUp::Make(colour(&Room::light), "colorpickambi");
  } else if (name == "ed_cln") {
    TextAndButtonsWindow::Make("ed_cln_wrn", {"yes", "no"}, [](const std::string& answer) {
      // Either answer closes the window first; just "yes" goes on to dispose of the room.
      TextAndButtonsWindow::CloseTop();
      if (answer == "yes" && Game::editor) DisposeRoom();
    });
  }
}
