#include <gtest/gtest.h>

#include "../../EditorWorld.h"
#include "amap/Trigger.h"
#include "amap/Unit.h"
#include "map_editor/gui/assets/ColorFsPopUp.h"
#include "map_editor/gui/sections/RommSettingsSection.h"
#include "map_editor/gui/sections/SetRoomSection.h"
#include "map_editor/gui/topsets/SelectTool.h"
#include "sys/Disk.h"
#include "sys/Display.h"
#include "sys/Lan.h"
#include "sys/SwfStage.h"

namespace {
struct RoomPanels : EditorWorld {
  DisplayObject* InPopUp(const std::string& name) { return Find(Swf().overlay.get(), name); }
  void ClickPop(const std::string& name) {
    DisplayObject* o = InPopUp(name);
    ASSERT_NE(o, nullptr) << name;
    ClickOn(o);
  }
  // A click on a pixel of the colour table that stands open.
  void PickColour(int px, int py) {
    auto pop = std::dynamic_pointer_cast<ColorFsPopUp>(FullScreenPopUp::Top());
    ASSERT_NE(pop, nullptr);
    ASSERT_NE(pop->picture, nullptr);
    Point2 p = pop->picture->LocalToGlobal({px + 0.5, py + 0.5});
    run->h.Click(p.x, p.y);
  }
  static uint32_t TablePixel(const std::string& table, int x, int y) {
    return Sys::disk->OpenPicture("textures/editor/" + table + ".png")->GetPixel32(x, y) & 0xFFFFFF;
  }
  uint32_t Drawn(DisplayObject* o, double lx, double ly) {
    Steps();
    Point2 p = o->LocalToGlobal({lx, ly});
    return run->h.ReadPixel(int(p.x), int(p.y));
  }
  bool Marked(const std::string& name) {
    auto* b = EdButton(name);
    return b && !b->Enabled();
  }
  Map SavedMap() {
    Key(83, false, true);
    Map back;
    EXPECT_TRUE(back.ReadMap(*FileSystem::ReadBytes(UserMap(Ed().season, Ed().episode))));
    return back;
  }
};
}  // namespace

TEST_F(RoomPanels, SettingsButtonsSetTheRoomAndTheSavedMapKeepsThem) {
  R().weather = "";
  ClickEd("settings");
  EXPECT_EQ(R().weather, "wthr_clean");  // made one of the five when the panel is built
  EXPECT_TRUE(Marked("wthr_clean"));
  EXPECT_TRUE(Marked("grv_98"));
  const uint32_t sky = TablePixel("colorpicksky", 3, 2), dark = TablePixel("colorpickambi", 6, 2);
  struct Case {
    std::vector<std::string> clicks;  // panel buttons, then pop-up buttons
    int table_x = -1, table_y = -1;   // then a pixel of the colour table
    std::function<bool(const Room&)> room;
    const char* marked;  // the button marked afterwards, "" for none to check
  } cases[] = {
      {{"wthr_storm"}, -1, -1, [](const Room& r) { return r.weather == "wthr_storm"; }, "wthr_storm"},
      {{"wthr_snow"}, -1, -1, [](const Room& r) { return r.weather == "wthr_snow"; }, "wthr_snow"},
      {{"grv_16"}, -1, -1, [](const Room& r) { return r.gravity == 1.6; }, "grv_16"},
      {{"grv_0"}, -1, -1, [](const Room& r) { return r.gravity == 0; }, "grv_0"},
      {{"grv_240"}, -1, -1, [](const Room& r) { return r.gravity == 24; }, "grv_240"},
      {{"picback", "cavewall"}, -1, -1, [](const Room& r) { return r.background == "cavewall"; }, ""},
      {{"picback", "close"}, -1, -1, [](const Room& r) { return r.background == "cavewall"; }, ""},
      {{"picback", "none"}, -1, -1, [](const Room& r) { return r.background.empty(); }, ""},
      {{"picback", "$bbs_0-0-256-48_0-48-256-64_256-0-16-112_dusk"}, -1, -1,
       [](const Room& r) { return r.background == "$bbs_0-0-256-48_0-48-256-64_256-0-16-112_dusk"; }, ""},
      {{"clr"}, 3, 2, [sky](const Room& r) { return r.stage_color == sky; }, ""},
      {{"light"}, 6, 2, [dark](const Room& r) { return r.light == dark; }, ""},
      {{"clr", "close"}, -1, -1, [sky](const Room& r) { return r.stage_color == sky; }, ""},
  };
  for (const Case& c : cases) {
    for (size_t i = 0; i < c.clicks.size(); ++i) {
      if (i == 0) ClickEd(c.clicks[i]);
      else ClickPop(c.clicks[i]);
    }
    if (c.table_x >= 0) PickColour(c.table_x, c.table_y);
    EXPECT_TRUE(c.room(R())) << c.clicks[0];
    EXPECT_EQ(FullScreenPopUp::Top(), nullptr) << c.clicks[0];
    if (*c.marked) {
      EXPECT_TRUE(Marked(c.marked)) << c.marked;
    }
  }
  // What the view shows follows: the parallax background, the sky behind it, a light map for the dark
  // ambient colour, and the swatches their colours.
  EXPECT_NE(View().bck, nullptr);
  EXPECT_EQ(App::Get().GetStage()->Color() & 0xFFFFFF, sky);
  ASSERT_NE(View().light_bitmap, nullptr);
  EXPECT_EQ(Drawn(EdButton("clr"), 4, 8), 0xFF000000u | sky);
  EXPECT_EQ(Drawn(EdButton("light"), 4, 8), 0xFF000000u | dark);
  // White ambient light is no light map.
  ClickEd("light");
  PickColour(0, 0);
  EXPECT_EQ(R().light, 0xFFFFFFu);
  EXPECT_EQ(View().light_bitmap, nullptr);

  const Map back = SavedMap();
  const Room& r = *back.rooms.at("main");
  EXPECT_EQ(r.weather, "wthr_snow");
  EXPECT_EQ(r.gravity, 24);
  EXPECT_EQ(r.background, "$bbs_0-0-256-48_0-48-256-64_256-0-16-112_dusk");
  EXPECT_EQ(r.stage_color, sky);
  EXPECT_EQ(r.light, 0xFFFFFFu);
}

TEST_F(RoomPanels, AGravityFromAFileThatNoButtonHasMarksNone) {
  R().gravity = 5;
  ClickEd("settings");
  for (const std::string& n : RommSettingsSection::GravityButtons()) EXPECT_FALSE(Marked(n)) << n;
  EXPECT_EQ(RommSettingsSection::GravityButton(9.8), "grv_98");
  EXPECT_EQ(RommSettingsSection::GravityButton(1.6), "grv_16");
}

TEST_F(RoomPanels, CleaningAsksWhatItDoesAndEmptiesOnlyTheCurrentRoom) {
  // The question says that only this room goes and that doors elsewhere stay.
  const std::string question = Lan::BigGo("ed_cln_wrn");
  EXPECT_NE(question.find("this room"), std::string::npos) << question;
  EXPECT_NE(question.find("doors"), std::string::npos) << question;
  EXPECT_EQ(question.find("all map"), std::string::npos);

  // main leads to room_0, room_0 back to main.
  R().triggers.push_back(std::make_shared<Trigger>("on_action=map goto room_0 10 10", MapRect{0, 0, 20, 20}));
  Ed().OpenRoom("room_0");
  R().triggers.push_back(std::make_shared<Trigger>("on_action=map goto main 5 5", MapRect{0, 0, 20, 20}));
  R().x = 7;
  ClickEd("settings");
  struct Case {
    const char* answer;
    const char* room_after;
    size_t rooms_after;
  } cases[] = {{"no", "room_0", 2}, {"close", "room_0", 2}, {"yes", "main", 1}};
  for (const Case& c : cases) {
    ClickEd("ed_cln");
    ASSERT_NE(FullScreenPopUp::Top(), nullptr);
    ClickPop(c.answer);
    EXPECT_EQ(FullScreenPopUp::Top(), nullptr) << c.answer;
    EXPECT_EQ(R().name, c.room_after) << c.answer;
    EXPECT_EQ(M().rooms.size(), c.rooms_after) << c.answer;
  }
  EXPECT_TRUE(run->Has("[Game.ED.DisposeRoom] Dispose room room_0 in editor"));
  // The door of main into the deleted room is as it was.
  ASSERT_EQ(R().triggers.size(), 1u);
  EXPECT_EQ(R().triggers[0]->on_action, "map goto room_0 10 10");
  EXPECT_EQ(R().x, 0);
  EXPECT_EQ(R().scale, EditorGUI::LimitZoom(1, Sys::screen->hight, false));
  // In main, "yes" leaves an empty main.
  ClickEd("settings");
  ClickEd("ed_cln");
  ClickPop("yes");
  EXPECT_EQ(R().name, "main");
  EXPECT_TRUE(R().triggers.empty());
  EXPECT_EQ(M().rooms.size(), 1u);
}

TEST_F(RoomPanels, TheRoomListCreatesAndOpensRoomsAndKeepsADoorsTrigger) {
  ClickEd("rooms");
  struct Case {
    const char* click;
    const char* open;
    size_t rooms;
  } cases[] = {{"ed_crt", "room_0", 2}, {"ed_crt", "room_1", 3}, {"main", "main", 3}, {"room_0", "room_0", 3}};
  for (const Case& c : cases) {
    ClickEd(c.click);
    EXPECT_EQ(R().name, c.open) << c.click;
    EXPECT_EQ(M().rooms.size(), c.rooms) << c.click;
    EXPECT_EQ(Rec().section, "rooms");
    // The open room's button is green, the others grey.
    run->h.PointerMove(2, Sys::screen->hight - 40);
    for (const auto& [n, room] : M().rooms)
      EXPECT_EQ(Drawn(EdButton(n), 1.5, 8) & 0xFFFFFF, n == c.open ? SetRoomSection::OPEN : ButtonEdF::UP) << n;
  }
  // A click on the open room opens it again: layer 4, and the selection goes unless a door tool is armed.
  auto door = std::make_shared<Trigger>("", MapRect{0, 0, 20, 20});
  R().triggers.push_back(door);
  Ed().z = 7;
  Ed().SetOns(door);
  ClickEd("room_0");
  EXPECT_EQ(Ed().z, 4);
  EXPECT_EQ(Ed().ons, nullptr);
  Ed().SetOns(door);
  Rec().cursor = "door";
  ClickEd("main");
  EXPECT_EQ(R().name, "main");
  EXPECT_EQ(Ed().ons, door);
  // A room of the map whose name is a phrase key or an editor icon's is listed by its name as it stands.
  M().SwitchRoom("close");
  Bar().SetSection("rooms");
  auto* listed = dynamic_cast<ButtonEdF*>(Find(Bar().keeper.get(), "close"));
  ASSERT_NE(listed, nullptr);
  ASSERT_NE(dynamic_cast<RastTextField*>(listed->face.get()), nullptr);
  EXPECT_EQ(static_cast<RastTextField*>(listed->face.get())->GetText(), "close");
}
