/*
 * Builds the panel for one selected map object and carries its button clicks back to the map. The
 * constructor takes the object from the editor, and Shake lays out the buttons and text boxes that
 * its type calls for. A click arrives in OnButton by the button's name and goes on to Save, Close,
 * Delete or the door tools. Close and Delete clear the editor's selection as well as removing the
 * panel, while the panel keeps its own reference to the object until it is destroyed or given
 * another.
 */
#include "map_editor/gui/UniOnsSet.h"

#include <cmath>
#include <cstdlib>

#include "Game.h"
#include "amap/Light.h"
#include "amap/Map.h"
#include "amap/MapBit.h"
#include "amap/Trigger.h"
#include "amap/Unit.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/EditorGUI.h"
#include "map_editor/gui/TopBar.h"
#include "map_editor/gui/field/FieldSWF.h"
#include "map_editor/gui/topsets/SelectTool.h"
#include "menu/elements/FilledCornersRect.h"
#include "menu/elements/MySmartInput.h"
#include "playerdata/EditorSettings.h"
#include "sys/cnst/Cursor.h"
#include "sys/cnst/Top.h"

UniOnsSet::UniOnsSet() {
  if (Game::editor) ons = Game::editor->ons;
  Shake();
}

std::string UniOnsSet::ScriptText(const std::string& script) { return script == "null" ? "" : script; }

// Shake uses this to decide on the script box and Buttons to decide on "save", so the two agree. A
// unit qualifies only while its on_action is not empty, and a map bit only when its bit belongs to
// the group "logic".
bool UniOnsSet::HasScript(const OnS& o) {
  switch (o.on_type) {
    case OnS::TRIGGER:
    case OnS::LIGHT:
      return true;
    case OnS::UNIT:
      return !o.on_action.empty();
    case OnS::MB: {
      auto* tile = dynamic_cast<const MapBit*>(&o);
      return tile && tile->bit && tile->bit->group == "logic";
    }
    default:
      return false;
  }
}

std::vector<std::string> UniOnsSet::Buttons(const OnS& o) {
  if (o.on_type == OnS::TRIGGER) return {"close", "delete", "door2way", "door", "save"};
  if (HasScript(o)) return {"close", "delete", "save"};
  return {"close", "delete"};
}

// The whole text has to be one number, apart from spaces and tabs around it: " 12.7 " gives 12,
// while "7x" and "0.9" give 0. The upper limit of 1e9 keeps the conversion to int in range.
int UniOnsSet::CallNumber(const std::string& text) {
  const char* s = text.c_str();
  while (*s == ' ' || *s == '\t') ++s;
  if (!*s) return 0;
  char* end = nullptr;
  const double v = std::strtod(s, &end);
  while (end && (*end == ' ' || *end == '\t')) ++end;
  if (!end || *end || !std::isfinite(v) || v < 1 || v > 1e9) return 0;
  return int(std::trunc(v));
}

// Stacks the child under the one added before it: with the last child at y 1 and 20 high, a gap of
// 1 puts the next at 22. The parent check starts again from the top when the last child has left
// the panel.
DisplayObjectPtr UniOnsSet::Add(DisplayObjectPtr child, double gap) {
  double y = 1;
  if (last_ && last_->Parent() == this) {
    const Rect2 b = last_->GetBounds(this);
    y = b.y + b.height + gap;
  }
  child->x = 1;
  child->y = y;
  AddChild(child);
  last_ = child;
  return child;
}

// Rebuilds everything from `ons`, so text typed but not saved is lost. Without an object the panel
// stays empty.
void UniOnsSet::Shake() {
  RemoveChildren();
  last_.reset();
  tf.reset();
  utf.reset();
  if (!ons) return;
  Add(std::make_shared<SelectTool>(Buttons(*ons), [this](const std::string& n) { OnButton(n); }, ""));
  if (ons->on_type == OnS::TRIGGER) {
    auto* t = static_cast<Trigger*>(ons.get());
    utf = std::make_shared<MySmartInput>(SCRIPT_W, CALL_H);
    utf->max_chars = CALL_CHARS;
    utf->single_line = true;
    utf->SetText(std::to_string(t->unic));
    Add(utf);
  }
  if (HasScript(*ons)) {
    tf = std::make_shared<MySmartInput>(SCRIPT_W, SCRIPT_H);
    tf->Wrap(true);
    if (ons->on_type == OnS::TRIGGER) {
      // A trigger's text is produced by SaveScript, the counterpart of the ReadScript call in
      // Save; the other types show their `script` string.
      tf->SetText(static_cast<Trigger*>(ons.get())->SaveScript());
    } else {
      tf->SetText(ScriptText(ons->script));
    }
    tf->SetCaret(0);  // the script shows from its start
    Add(tf);
  }
  const Rect2 b = LocalBounds();
  // The plate is sized from the bounds of the finished content, so it has to be made last; index 0
  // puts it behind the boxes and buttons.
  auto plate = std::make_shared<FilledCornersRect>(0x333333, b.x + b.width + 2, b.y + b.height + 4);
  AddChildAt(plate, 0);
}

void UniOnsSet::OnButton(const std::string& name) {
  MapEditor* ed = Game::editor;
  if (!ed || !ons) return;
  // Close and Delete take the panel off its parent, which may drop the last other reference while
  // this method is still running.
  auto keep = shared_from_this();
  std::shared_ptr<TopBar> bar = ed->gui ? ed->gui->topBar : nullptr;
  if (name == "save") {
    Save();
  } else if (name == "close") {
    Close();
  } else if (name == "delete") {
    Delete();
  } else if (name == "door" || name == "door2way") {
    // Notes the room in which the two-way door was started, before the section changes to the
    // rooms.
    if (name == "door2way" && ed->map && ed->map->room) ed->flush["door2way"] = ed->map->room->name;
    MapEditor::Record().cursor = name == "door" ? Cursor::DOOR : Cursor::DOOR2WAY;
    if (bar) bar->SetSection(Top::ROOMS);
  }
}

void UniOnsSet::Save() {
  if (ons->on_type == OnS::TRIGGER) {
    auto* t = static_cast<Trigger*>(ons.get());
    if (tf) {
      t->ReadScript(tf->Text());
      // The trigger's own form of the script is written back, so the box shows what was read from
      // the text and not the text as typed.
      tf->SetText(t->SaveScript());
      tf->SetCaret(0);
    }
    if (utf) {
      t->unic = CallNumber(utf->Text());
      // Shows the number that was stored: "abc" turns into "0".
      utf->SetText(std::to_string(t->unic));
    }
  } else if (tf) {
    ons->script = tf->Text();
  }
}

// Nothing here calls Save, so unsaved text in the boxes is dropped.
void UniOnsSet::Close() {
  MapEditor* ed = Game::editor;
  const bool trigger = ons->on_type == OnS::TRIGGER;
  ed->ons.reset();
  if (ed->gui) ed->gui->ShakeOns();
  // A trigger's outline no longer shows it selected.
  if (trigger && ed->fieldX) ed->fieldX->DrawTriggers(MapEditor::Record().triggers);
  RemoveFromParent();
}

// Without an open room the map is left alone, and only the selection and the panel go.
void UniOnsSet::Delete() {
  MapEditor* ed = Game::editor;
  if (ed->map && ed->map->room) {
    Map& map = *ed->map;
    switch (ons->on_type) {
      case OnS::UNIT:
        if (ed->fieldX) ed->fieldX->UnitField(static_cast<Unit&>(*ons), false);
        map.RemoveUnit(std::static_pointer_cast<Unit>(ons));
        break;
      case OnS::TRIGGER:
        map.RemoveTrigger(std::static_pointer_cast<Trigger>(ons));
        break;
      case OnS::LIGHT:
        map.RemoveLight(std::static_pointer_cast<Light>(ons));
        break;
      case OnS::MB: {
        auto tile = std::static_pointer_cast<MapBit>(ons);
        if (ed->fieldX) ed->fieldX->MapBitField(*tile, false);
        // A map bit is addressed by its cell and z, unlike the other types, which are handed to
        // the map as objects.
        map.SwitchMapBit(int(tile->x), int(tile->y), tile->z, 0, 1, nullptr);
        break;
      }
      default:
        break;
    }
  }
  ed->ons.reset();
  RemoveFromParent();
  if (ed->gui) ed->gui->Scale(0, true);
}
