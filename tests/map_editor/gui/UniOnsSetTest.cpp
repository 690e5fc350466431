/*
 * Drives the map editor's script panel with simulated clicks and typing, and checks what it offers
 * for a selected object, what a save puts into that object and the map file, and who holds the
 * keyboard. The tests add an object to the room, select it with Ed().SetOns and then work on
 * whatever Panel() finds at that moment. The panel belongs to the selection: selecting null,
 * "close" and "delete" take it away, so a pointer into it must not be kept across such a step. The
 * editor and the text boxes share the keyboard, and Sys::hardInput->infocus() tells whether the
 * editor has it.
 */
#include "map_editor/gui/UniOnsSet.h"

#include <gtest/gtest.h>

#include <functional>

#include "../EditorWorld.h"
#include "amap/Bit.h"
#include "amap/Light.h"
#include "amap/MapBit.h"
#include "amap/Trigger.h"
#include "amap/Unit.h"
#include "map_editor/gui/field/field_childs/TrigCase.h"
#include "menu/elements/MySmartInput.h"
#include "sys/HardInput.h"

namespace {
struct ScriptPanel : EditorWorld {
  // Null when the keeper is empty or its first child is of another type, so a test can check both
  // that the panel is there and that it is gone.
  UniOnsSet* Panel() {
    return Bar().setkeeper->NumChildren() ? dynamic_cast<UniOnsSet*>(Bar().setkeeper->GetChildAt(0).get()) : nullptr;
  }
  // Names come out in child order, so the expected lists below also fix the order in which the
  // buttons stand in the panel. A button is not searched for further buttons inside it.
  std::vector<std::string> Buttons() {
    std::vector<std::string> out;
    std::function<void(DisplayObject*)> walk = [&](DisplayObject* o) {
      if (dynamic_cast<ButtonEdF*>(o)) out.push_back(o->name);
      else if (o->IsContainer())
        for (auto& c : static_cast<DisplayContainer*>(o)->Children()) walk(c.get());
    };
    if (Panel()) walk(Panel());
    return out;
  }
  void ClickPanel(const std::string& name) { ClickOn(Find(Panel(), name)); }
  // Typed as the keyboard types, a few characters an event.
  void Type(const std::string& t) {
    // A text of 30 characters goes in as 12, 12 and 6, with Steps() run after each part. An empty
    // text sends nothing, which lets Write clear a box.
    for (size_t i = 0; i < t.size(); i += 12) {
      run->h.TypeText(t.substr(i, 12));
      Steps();
    }
  }
  // Clears a box and types a text into it.
  void Write(MySmartInput& box, const std::string& t) {
    // A failed assertion in here returns from Write alone; the calling test goes on.
    ClickOn(&box);
    ASSERT_TRUE(box.HasFocus());
    // The click may leave the caret anywhere in the text, and Backspace deletes to its left. From
    // the end, one Backspace for each character empties the box. The length is read once, before
    // the text starts to shrink.
    Key(35);  // End
    for (size_t i = box.Text().size(); i > 0; --i) Key(8);
    Type(t);
  }
  // Takes the first named unit that has an on_action when action is true, or has none when it is
  // false. The unit goes into the room's list directly, so nothing is drawn for it here. Null
  // means that the loaded units hold no match.
  UnitPtr UnitWith(bool action) {
    for (const auto& [k, u] : Unit::Units)
      if (u && !u->name.empty() && u->on_action.empty() != action) {
        auto placed = std::make_shared<Unit>(k, 40, 40, 0, 1);
        R().units.push_back(placed);
        return placed;
      }
    return nullptr;
  }
  // Puts the first fitting non-solid tile into the map and reads it back, so the caller gets the
  // map's own object and can compare pointers later.
  MapBitPtr TileOf(bool logic, int x, int z) {
    for (const auto& [k, b] : Bit::Bits)
      if (b && (b->group == "logic") == logic && !b->solid) {
        M().SwitchMapBit(x, 0, z, 0, 1, b);
        // The bit's own logic flag picks the layer to read: such a tile is looked for on layer 7,
        // whatever z was passed.
        return M().GetMapBit(x, 0, b->logic ? 7 : z);
      }
    return nullptr;
  }
  // Saves with Ctrl+S and parses the file into a fresh map, so that checks on the result go
  // through the written file and not through the editor's memory.
  Map Saved() {
    Key(83, false, true);
    Map back;
    EXPECT_TRUE(back.ReadMap(*FileSystem::ReadBytes(UserMap("season_1", 1))));
    return back;
  }
};
}  // namespace

TEST_F(ScriptPanel, EachKindOfObjectGetsItsButtonsAndBoxes) {
  // The last argument is the call number, which the panel's number box must show as "7" further
  // down.
  auto trigger = std::make_shared<Trigger>("on_action=map win", MapRect{0, 0, 20, 20}, 7);
  R().triggers.push_back(trigger);
  auto light = std::make_shared<Light>(Light::omni, 30, 30, 0);
  R().lights.push_back(light);
  UnitPtr with = UnitWith(true), without = UnitWith(false);
  ASSERT_NE(with, nullptr);
  ASSERT_NE(without, nullptr);
  MapBitPtr logic = TileOf(true, 1, 7), plain = TileOf(false, 2, 0);
  ASSERT_NE(logic, nullptr);
  ASSERT_NE(plain, nullptr);
  // Set after the unit is placed, to check that the word "null" is not shown to the user as if it
  // were a script.
  with->script = "null";
  struct Case {
    std::shared_ptr<OnS> object;
    std::vector<std::string> buttons;
    bool call_box, script_box;
    std::string script;
  } cases[] = {
      {trigger, {"close", "delete", "door2way", "door", "save"}, true, true, "on_action=map win"},
      {with, {"close", "delete", "save"}, false, true, ""},  // "null" shows empty
      {without, {"close", "delete"}, false, false, ""},
      {logic, {"close", "delete", "save"}, false, true, ""},
      {plain, {"close", "delete"}, false, false, ""},
      {light, {"close", "delete", "save"}, false, true, ""},
  };
  for (const Case& c : cases) {
    // Selecting the next object directly replaces the panel of the one before, so no "close" is
    // needed between the cases.
    Ed().SetOns(c.object);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Buttons(), c.buttons) << c.object->on_type;
    EXPECT_EQ(Panel()->utf != nullptr, c.call_box) << c.object->on_type;
    // Asserted, not just expected, because the lines below read through the box when the case has
    // one.
    ASSERT_EQ(Panel()->tf != nullptr, c.script_box) << c.object->on_type;
    if (c.script_box) {
      EXPECT_EQ(Panel()->tf->Text(), c.script);
      EXPECT_TRUE(Panel()->tf->Wrapped());
    }
    if (c.call_box) {
      EXPECT_EQ(Panel()->utf->Text(), "7");
    }
  }
  Ed().SetOns(nullptr);
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(ScriptPanel, ATriggersSaveKeepsTheEventOrderAndACallNumberOfOneOrMore) {
  auto trigger = std::make_shared<Trigger>("", MapRect{0, 0, 20, 20});
  R().triggers.push_back(trigger);
  Ed().SetOns(trigger);
  // Pairs in any order, one that is no event and one with two "=": saved in the events' order, the
  // others gone.
  Write(*Panel()->tf, "on_load=map add light, on_call=map win, junk=map win, on_action=map goto main 4 8, "
                      "on_frame=a=b, on_player_touch=map info");
  struct Call {
    const char* typed;
    int unic;
    const char* shown;
  } calls[] = {{"0", 0, "0"}, {"-3", 0, "0"}, {"ab", 0, "0"}, {"12", 12, "12"}, {"1.9", 1, "1"}, {"98765", 9876, "9876"}};
  // Zero, a negative number and letters all end as 0, "1.9" loses its fraction and "98765" keeps
  // its first four digits. After a save the box shows the stored number, not the typed text. The
  // script box is not rewritten between rounds, so from the second round on the panel saves its
  // own sorted output, which must come out unchanged.
  for (const Call& c : calls) {
    Write(*Panel()->utf, c.typed);
    ClickPanel("save");
    EXPECT_EQ(trigger->unic, c.unic) << c.typed;
    EXPECT_EQ(Panel()->utf->Text(), c.shown) << c.typed;
  }
  // Of the six typed pairs four are left: "junk" is no event and "on_frame=a=b" has two "=". The
  // order is the events' own, so on_load, typed first, comes last.
  const std::string order = "on_call=map win, on_player_touch=map info, on_action=map goto main 4 8, on_load=map add light";
  EXPECT_EQ(Panel()->tf->Text(), order);
  EXPECT_EQ(trigger->on_action, "map goto main 4 8");
  // The file holds the same, in the same order.
  const Map back = Saved();
  ASSERT_EQ(back.rooms.at("main")->triggers.size(), 1u);
  Trigger& t = *back.rooms.at("main")->triggers[0];
  EXPECT_EQ(t.SaveScript(), order);
  EXPECT_EQ(t.unic, 9876);
  // Searches the raw bytes too: the script stands in the file as readable text, in the form the
  // panel shows.
  EXPECT_NE(FileSystem::ReadBytes(UserMap("season_1", 1))->find(order), std::string::npos);
}

TEST_F(ScriptPanel, OtherScriptsAreKeptAsTypedAndUnsavedTextGoesWithTheSelection) {
  auto light = std::make_shared<Light>(Light::omni, 30, 30, 0);
  R().lights.push_back(light);
  Ed().SetOns(light);
  // A light's script is not split into pairs, so the leading, trailing and doubled spaces must all
  // survive the save.
  Write(*Panel()->tf, "  blink  fast ");
  ClickPanel("save");
  EXPECT_EQ(light->script, "  blink  fast ");
  Write(*Panel()->tf, "");
  ClickPanel("save");
  EXPECT_EQ(light->script, "");
  Write(*Panel()->tf, "lost");
  ClickPanel("close");  // not saved: dropped
  EXPECT_EQ(light->script, "");
  EXPECT_EQ(Ed().ons, nullptr);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_TRUE(Sys::hardInput->infocus());
}

TEST_F(ScriptPanel, DeleteRemovesTheObjectAndATileOnlyOnItsLayer) {
  // Both tiles stand in the same cell, one on layer 0 and one on layer 7. A delete that went by
  // the cell alone would take the background tile with it.
  MapBitPtr deco = TileOf(false, 3, 0), logic = TileOf(true, 3, 7);
  ASSERT_NE(deco, nullptr);
  ASSERT_NE(logic, nullptr);
  Ed().SetOns(logic);
  ClickPanel("delete");
  EXPECT_EQ(M().GetMapBit(3, 0, 7), nullptr);
  EXPECT_EQ(M().GetMapBit(3, 0, 0), deco);
  EXPECT_EQ(Ed().ons, nullptr);
  EXPECT_EQ(Panel(), nullptr);
  auto trigger = std::make_shared<Trigger>("", MapRect{0, 0, 20, 20});
  R().triggers.push_back(trigger);
  UnitPtr unit = UnitWith(false);
  auto light = std::make_shared<Light>(Light::omni, 30, 30, 0);
  R().lights.push_back(light);
  // The list and the local variables hold their own references, so the unit can still be examined
  // after the room has let go of it.
  for (const std::shared_ptr<OnS>& o : std::vector<std::shared_ptr<OnS>>{trigger, unit, light}) {
    Ed().SetOns(o);
    ClickPanel("delete");
  }
  EXPECT_TRUE(R().triggers.empty());
  EXPECT_TRUE(R().units.empty());
  EXPECT_TRUE(R().lights.empty());
  EXPECT_EQ(unit->visual, nullptr);
}

TEST_F(ScriptPanel, TheDoorButtonsArmTheirToolAndShowTheRooms) {
  auto trigger = std::make_shared<Trigger>("", MapRect{0, 0, 20, 20});
  R().triggers.push_back(trigger);
  Ed().SetOns(trigger);
  // Selected on the field, its outline is the selected one's (2 wide), until "close".
  Ed().SetOns(nullptr);
  Bar().SetSection("triggers");
  Bar().SetTool("set");
  // Both points lie inside the trigger's 20 by 20 area. They are turned into screen coordinates
  // because the mouse works there.
  const Point2 a = View().LocalToGlobal({5, 5}), b = View().LocalToGlobal({15, 15});
  Drag(a.x, a.y, b.x, b.y);
  ASSERT_EQ(Ed().ons, trigger);
  // Looks the outline up at each call, as a redraw can put a new object in its place.
  auto outline = [this] { return dynamic_cast<TrigCase*>(View().trig->GetChildAt(0).get()); };
  ASSERT_NE(outline(), nullptr);
  EXPECT_EQ(outline()->thickness, 2);
  ClickPanel("close");
  ASSERT_NE(outline(), nullptr);
  EXPECT_EQ(outline()->thickness, 1);
  Ed().SetOns(trigger);
  // One click has two effects: the tool becomes the cursor, and the bar changes to the rooms
  // section, where the target room can be picked or created.
  ClickPanel("door");
  EXPECT_EQ(Rec().cursor, "door");
  EXPECT_EQ(Rec().section, "rooms");
  EXPECT_NE(EdButton("ed_crt"), nullptr);
  ClickPanel("door2way");
  EXPECT_EQ(Rec().cursor, "door2way");
  // The two-way door also notes the room it was started from, which is still "main" because the
  // room has not been changed yet.
  EXPECT_EQ(Ed().flush["door2way"], "main");
  // The room list keeps the trigger selected while the tool is armed.
  ClickEd("ed_crt");
  // Creating a room also opens it, so the trigger now stays selected although it belongs to
  // another room.
  EXPECT_EQ(R().name, "room_0");
  EXPECT_EQ(Ed().ons, trigger);
  EXPECT_NE(Panel(), nullptr);
}

TEST_F(ScriptPanel, KeysGoToTheFocusedBoxAndBackToTheEditorAfter) {
  auto trigger = std::make_shared<Trigger>("", MapRect{0, 0, 20, 20});
  R().triggers.push_back(trigger);
  Ed().SetOns(trigger);
  // This reference is good while the trigger stays selected; the end of the test goes back to
  // Panel() for the box.
  MySmartInput& box = *Panel()->tf;
  ClickOn(&box);
  ASSERT_TRUE(box.HasFocus());
  EXPECT_FALSE(Sys::hardInput->infocus());
  // Letters the editor would take for tools, sections and panning, and Ctrl+S.
  Type("wasd");
  // These are bare key presses without typed characters, so the box must still read "wasd" and the
  // editor must not react either.
  for (int key : {83, 68, 50, 81, 107}) Key(key);
  Key(83, false, true);
  EXPECT_EQ(box.Text(), "wasd");
  EXPECT_EQ(R().x, 0);
  EXPECT_EQ(R().y, 0);
  EXPECT_EQ(Rec().section, "bits");
  // Shows that Ctrl+S did not save the map while the box had the keys.
  EXPECT_EQ(M().version, 0);
  // Enter gives the keys back: S pans again.
  Key(13);
  EXPECT_FALSE(box.HasFocus());
  EXPECT_TRUE(Sys::hardInput->infocus());
  Key(83);
  EXPECT_EQ(R().y, 2);
  // A click elsewhere, on the call number box and then on the field, hands the keys over in turn.
  ClickOn(Panel()->utf.get());
  Type("5");
  // The number box has the keys now, so D must not pan.
  Key(68);
  EXPECT_EQ(R().x, 0);
  run->h.Click(Sys::screen->width / 2.0, Sys::screen->hight / 2.0);
  Steps();
  EXPECT_TRUE(Sys::hardInput->infocus());
  Key(68);
  // One D moves the view by 2. The exact values 2 here and 4 at the end prove that the presses
  // made while a box had the focus were dropped and not carried out later.
  EXPECT_EQ(R().x, 2);
  // A box that leaves the stage with the keys gives them back.
  ClickOn(Panel()->tf.get());
  EXPECT_FALSE(Sys::hardInput->infocus());
  Ed().SetOns(nullptr);
  EXPECT_TRUE(Sys::hardInput->infocus());
  Key(68);
  EXPECT_EQ(R().x, 4);
  EXPECT_EQ(trigger->unic, 0);  // nothing was saved
}
