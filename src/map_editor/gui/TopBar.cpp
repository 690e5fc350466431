/*
 * Lays out the editor's bar and routes its button clicks. Build works by measuring: the top row's
 * height places the tool strip, the strip's size places the panels, and the info line places the
 * vision strip above it. Clicks arrive by button name at the bar now on screen, which changes the
 * shared editor record, switches a field layer or passes a command to the editor. The section
 * shown and the pressed button are read back from that record, so they outlive a rebuild of the
 * bar.
 */
#include "map_editor/gui/TopBar.h"

#include <cmath>
#include <vector>

#include "Game.h"
#include "amap/Map.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/EditorGUI.h"
#include "map_editor/gui/field/FieldSWF.h"
#include "map_editor/gui/sections/SectionPanels.h"
#include "map_editor/gui/topsets/DefaultTools.h"
#include "map_editor/gui/topsets/LayersSection.h"
#include "map_editor/gui/topsets/MoveAndZoom.h"
#include "map_editor/gui/topsets/SelectTool.h"
#include "menu/elements/FilledRect.h"
#include "menu/elements/butts/ButtonEdF.h"
#include "playerdata/EditorSettings.h"
#include "playerdata/User.h"
#include "sys/Display.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"
#include "sys/Timex.h"
#include "sys/cnst/Top.h"
#include "sys/fonts/RastTextField.h"

namespace {
constexpr const char* kSeparator = "|";
constexpr double kInfoHeight = 6;

int EditorWidth() { return Game::screen ? Game::screen->editor_width : 0; }
int EditorHight() { return Game::screen ? Game::screen->editor_hight : 0; }

// A function of the bar's buttons: the bar on screen at the time of the click, kept through the call.
template <class F>
ButtonEdF::Function OnBar(F member) {
  return [member](const std::string& name) {
    if (std::shared_ptr<TopBar> bar = TopBar::Current()) ((*bar).*member)(name);
  };
}
}  // namespace

std::shared_ptr<TopBar> TopBar::Make() {
  auto bar = std::make_shared<TopBar>();
  bar->Build();
  return bar;
}

std::shared_ptr<TopBar> TopBar::Current() {
  MapEditor* ed = Game::editor;
  return ed && ed->gui ? ed->gui->topBar : nullptr;
}

std::vector<std::string> TopBar::LeftGroup(bool developer_mode) {
  std::vector<std::string> names = {Top::OPEN, Top::SAVE};
  // Upload brings its own separator, so leaving it out does not put two separators side by side.
  if (developer_mode) names.insert(names.end(), {kSeparator, Top::UPLOAD});
  names.insert(names.end(), {kSeparator, Top::BITS, Top::UNITS, Top::LIGHTS, Top::TRIGGERS, kSeparator, Top::SETTINGS,
                             Top::ROOMS});
  return names;
}

std::vector<std::string> TopBar::RightGroup(bool developer_editor) {
  std::vector<std::string> names;
  if (developer_editor) names = {Top::EDITORIAL, Top::UPDATE, Top::PLAY_POINT};
  names.insert(names.end(), {Top::MAPGENERATOR, Top::PLAY, Top::EXIT});
  return names;
}

void TopBar::Build() {
  RemoveChildren();
  top_keeper = std::make_shared<Sprite>();
  AddChild(top_keeper);
  // The row must be filled before the next line measures it. With nothing taller than its 18 unit
  // plate, h comes to 19.
  ShakeTopButtons();
  const int h = int(std::ceil(top_keeper->Height())) + 1;
  vertical_space = EditorHight() - h;
  def_tools = std::make_shared<DefaultTools>(h, OnBar(&TopBar::SetTool));
  AddChild(def_tools);
  // Set before SetSection below, which hands it to the layers section as the place where the tool
  // strip ends.
  def_ends_x = def_tools->x + def_tools->Width() + 1;
  keeper = std::make_shared<Sprite>();
  keeper->y = h;
  AddChild(keeper);
  setkeeper = std::make_shared<Sprite>();
  AddChild(setkeeper);
  info_string = std::make_shared<Sprite>();
  info_string->touchable = false;
  AddChild(info_string);
  visionstrip = std::make_shared<Sprite>();
  AddChild(visionstrip);
  // Setting the recorded section again reopens the panel that was chosen before the bar was
  // rebuilt. It needs keeper to exist, and it also redraws the top row.
  SetSection(MapEditor::Record().section);
  setkeeper->x = 1;
  setkeeper->y = def_tools->y + def_tools->Height() + 1;
  info_string->x = 1;
  // The info text is 6 units high, so this leaves one unit free under it.
  info_string->y = EditorHight() - 7;
  // Runs after the info line has its y, because the strip's own y is worked out from it.
  ShakeVision();
  const bool touch = (Game::user && Game::user->settings.touch_input) || Sys::IsPhone();
  if (touch) {
    pad = std::make_shared<MoveAndZoom>();
    pad->x = 1;
    // Measured in the bar's coordinates, since the pad is a child of the bar and stands directly
    // on top of the strip.
    Rect2 strip = visionstrip->GetBounds(this);
    pad->y = strip.y - pad->Height();
    AddChild(pad);
  }
  ShakeInfoString();
}

void TopBar::ShakeTopButtons() {
  if (!top_keeper) return;
  top_keeper->RemoveChildren();
  const std::string section = MapEditor::Record().section;
  const ButtonEdF::Function fn = OnBar(&TopBar::OnClickTop);
  double x = 1;
  for (const std::string& n : LeftGroup(Sys::DEBUG)) {
    if (n == kSeparator) {
      auto sep = std::make_shared<FilledRect>(1, 14, 0x404040, 0.9);
      sep->x = x;
      sep->y = 1;
      top_keeper->AddChild(sep);
      // One unit for the separator and one for the gap; a button below takes 16 + 1.
      x += 2;
      continue;
    }
    const bool current = n == section;
    auto b = std::make_shared<ButtonEdF>(n, fn, current ? ButtonEdF::PRESSED : ButtonEdF::UP, ButtonEdF::OVER,
                                         ButtonEdF::PRESSED, "", 16, 16, !current);
    b->x = x;
    top_keeper->AddChild(b);
    x += 17;
  }
  const std::vector<std::string> right = RightGroup(Game::editor && Game::editor->DEBUG);
  const double n = double(right.size());
  for (size_t i = 0; i < right.size(); ++i) {
    auto b = std::make_shared<ButtonEdF>(right[i], fn);
    // The group is set from the right edge: in a width of 320, three buttons start at 269, 286 and
    // 303.
    b->x = EditorWidth() - 17 * n + 17 * double(i);
    top_keeper->AddChild(b);
  }
  // The shift comes before the plate is added, so the plate stays at 0 and shows one unit above
  // the buttons.
  for (const DisplayObjectPtr& item : top_keeper->Children()) item->y += 1;
  auto plate = std::make_shared<FilledRect>(EditorWidth() + 2, 16 + 2, 0x333333);
  // One unit over the edge at the left and, being two wider than the editor, one at the right.
  plate->x = -1;
  // Index 0 puts the plate beneath the buttons, which would otherwise be covered.
  top_keeper->AddChildAt(plate, 0);
}

void TopBar::SetSection(const std::string& name) {
  // Recorded first, because ShakeTopButtons reads the record to decide which button is drawn
  // pressed.
  MapEditor::Record().section = name;
  if (keeper) {
    keeper->RemoveChildren();
    // The bits section has two parts: the layers section goes in first, then the panel that
    // SectionPanels builds for the name.
    if (name == Top::BITS) keeper->AddChild(std::make_shared<LayersSection>(def_ends_x));
    if (DisplayObjectPtr panel = SectionPanels::Build(name)) keeper->AddChild(panel);
  }
  ShakeTopButtons();
}

void TopBar::SetTool(const std::string& name) {
  MapEditor::Record().cursor = name;
  if (def_tools) def_tools->Shake();
}

void TopBar::OnClickTop(const std::string& name) {
  MapEditor* ed = Game::editor;
  if (name == Top::EXIT || name == Top::PLAY || name == Top::SAVE || name == Top::UPLOAD || name == Top::UPDATE) {
    // Commands go to the editor and leave the recorded section alone, so the open panel stays.
    if (ed) ed->Events(name);
  } else if (name == Top::PLAY_POINT) {
    // The next field click starts the test round at the clicked point.
    MapEditor::Record().section = Top::PLAY_POINT;
    // Written straight to the record, past SetSection and SetTool, so the panel and the buttons
    // are not rebuilt by this click.
    MapEditor::Record().cursor = Top::PLAY_POINT;
  } else {
    SetSection(name);
  }
}

void TopBar::ShakeVision() {
  if (!visionstrip) return;
  visionstrip->RemoveChildren();
  std::vector<std::string> names = {"hideswith"};
  // Folded, the strip keeps just the button that unfolds it.
  if (show_vision) names = {"lights_switch", "triggswitch", "unitswitch", "hideswith"};
  auto row = std::make_shared<SelectTool>(names, OnBar(&TopBar::OnVision), "");
  visionstrip->AddChild(row);
  visionstrip->x = 1;
  const Rect2 b = row->GetBounds(visionstrip.get());
  // The strip's bottom ends one unit above the info line: with the line at 193 and a row reaching
  // down to 16, y is 193 - 1 - 16 = 176.
  visionstrip->y = info_string ? info_string->y - 1 - (b.y + b.height) : 0;
}

void TopBar::OnVision(const std::string& name) {
  MapEditor* ed = Game::editor;
  EditorSettings& rec = MapEditor::Record();
  if (name == "hideswith") {
    // The fold is kept in the bar and not in the record, so a newly made bar starts unfolded,
    // whereas the light and trigger switches are recorded.
    show_vision = !show_vision;
    ShakeVision();
  } else if (name == "lights_switch") {
    // Any value other than 1 counts as off and turns to 1.
    rec.light = rec.light == 1 ? 0 : 1;
    if (ed && ed->fieldX) ed->fieldX->ShakeLight();
  } else if (name == "triggswitch") {
    rec.triggers = !rec.triggers;
    if (ed && ed->fieldX) ed->fieldX->DrawTriggers(rec.triggers);
  } else if (name == "unitswitch") {
    // Only until the next redraw, which builds the layers visible again.
    if (ed && ed->fieldX)
      if (SpritePtr units = ed->fieldX->Layer(Map::LAYER_U_MAIN)) units->alpha = units->alpha == 1 ? 0 : 1;
  }
}

std::string TopBar::InfoLine() {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->map || !ed->map->room) return "ME0";
  const Map& m = *ed->map;
  // The xy is the view centre. EditorGUI::GoTo changes it and then calls ShakeInfoString, so the
  // line follows pans and zooms.
  std::string line = ed->season + ": " + std::to_string(ed->episode) + " " + m.room->name + " xy " +
                     std::to_string(m.room->x) + " " + std::to_string(m.room->y) + " v." + std::to_string(m.version);
  // A map without a positive save time shows no saved part.
  if (m.saved_at > 0) line += " saved: " + Timex::FromUnixSecondsToLine(m.saved_at);
  return line;
}

void TopBar::ShakeInfoString() {
  if (!info_string) return;
  info_string->RemoveChildren();
  std::string text = InfoLine();
  MapEditor* ed = Game::editor;
  // The editor's note is added here and not in InfoLine, whose text describes the map and room
  // alone.
  if (ed && !ed->note.empty()) text += " " + ed->note;
  info = RastTextField::Make(text);
  // Scales the text to 6 units, so a height of 12 gives 0.5. The test avoids a division by zero
  // when the text has no height.
  if (info->TextHeight() > 0) info->scale_x = info->scale_y = kInfoHeight / info->TextHeight();
  info_string->AddChild(info);
}

void TopBar::MakeSetBar() {
  if (!setkeeper) return;
  // Cleared before the selection is checked, so with nothing selected the old object's panel goes
  // and the holder stays empty.
  setkeeper->RemoveChildren();
  MapEditor* ed = Game::editor;
  if (ed && ed->ons && ed->joints.set_bar)
    if (DisplayObjectPtr panel = ed->joints.set_bar()) setkeeper->AddChild(panel);
}
