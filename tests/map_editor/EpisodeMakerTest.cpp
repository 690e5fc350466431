// A map maker's whole way, driven through the window's keys and pointer: an episode of a season of their
// own built in the editor, saved, and then played and won from the play page.
#include <gtest/gtest.h>

#include <cmath>

#include "EditorWorld.h"
#include "amap/Bit.h"
#include "amap/Light.h"
#include "amap/Trigger.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/gui/swf_pops/WinScreen.h"
#include "map_editor/gui/UniOnsSet.h"
#include "map_editor/gui/assets/ColorFsPopUp.h"
#include "map_editor/gui/field/field_childs/VMapBit.h"
#include "map_editor/gui/sections/SeasonAndEpisodeChoise.h"
#include "menu/elements/MySmartInput.h"
#include "menu/pages/PlayMenu.h"
#include "menu/sw_parts/SeasonCover.h"
#include "menu/sw_parts/SeasonSelectMenu.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/Season.h"
#include "sys/Disk.h"
#include "sys/SwfStage.h"

namespace {
struct EpisodeMaker : EditorWorld {
  // Screen pixels of a room point in the view as it stands.
  Point2 At(double rx, double ry) {
    const double z = R().scale;
    return {(rx - Ed().rec_pixels.x) * z, (ry - Ed().rec_pixels.y) * z};
  }
  void DragRoom(double x0, double y0, double x1, double y1) {
    const Point2 a = At(x0, y0), b = At(x1, y1);
    Drag(a.x, a.y, b.x, b.y);
  }
  void ClickRoom(double x, double y) { DragRoom(x, y, x, y); }
  DisplayObject* Panel(const std::string& name) { return Find(Bar().keeper.get(), name); }
  void ClickPanel(const std::string& name) {
    DisplayObject* o = Panel(name);
    ASSERT_NE(o, nullptr) << name;
    ClickOn(o);
  }
  void ClickPopUp(const std::string& name) {
    DisplayObject* o = Find(Swf().overlay.get(), name);
    ASSERT_NE(o, nullptr) << name;
    ClickOn(o);
  }
  // A click on a swatch of the colour table that stands open; its colour.
  uint32_t PickColour(int px, int py) {
    auto pop = std::dynamic_pointer_cast<ColorFsPopUp>(FullScreenPopUp::Top());
    EXPECT_NE(pop, nullptr);
    if (!pop || !pop->picture) return 0;
    const uint32_t colour = pop->picture->picture->GetPixel32(px, py) & 0xFFFFFF;
    const Point2 p = pop->picture->LocalToGlobal({px + 0.5, py + 0.5});
    run->h.Click(p.x, p.y);
    return colour;
  }
  UniOnsSet* ScriptPanel() {
    return Bar().setkeeper->NumChildren() ? dynamic_cast<UniOnsSet*>(Bar().setkeeper->GetChildAt(0).get()) : nullptr;
  }
  void Type(const std::string& t) {
    for (size_t i = 0; i < t.size(); i += 12) {
      run->h.TypeText(t.substr(i, 12));
      Steps();
    }
  }
  void TypeInto(MySmartInput* box, const std::string& text) {
    ASSERT_NE(box, nullptr);
    ClickOn(box);
    ASSERT_TRUE(box->HasFocus());
    for (size_t i = box->Text().size(); i > 0; --i) Key(8);
    Type(text);
    Key(13);  // Enter gives the keys back to the editor
  }
  // The pack button of the bits or units panel opens its list; the pack is chosen there, then the piece.
  void Choose(const std::string& section, const std::string& pack, const std::string& piece) {
    ClickEd(section);
    const std::string& shown = section == "bits" ? Rec().bit_group : Rec().unit_section;
    if (shown != pack) {
      ClickPanel(shown);
      ClickPanel(pack);
    }
    ClickPanel(piece);
  }

  // What the last frame drew at a room point of the view.
  uint32_t Drawn(double rx, double ry) {
    const Point2 p = At(rx, ry);
    return run->h.ReadPixel(int(p.x), int(p.y)) & 0xFFFFFF;
  }
  // The picture a placed tile shows in the view, and an opaque pixel of it (px < 0 when none).
  struct TileLook {
    VMapBit* v = nullptr;
    PicturePtr pic;
    int px = -1, py = -1;
  };
  TileLook Look(int c, int r) {
    TileLook t;
    MapBitPtr tile = R().Tile(c, r, 4);
    t.v = tile ? dynamic_cast<VMapBit*>(tile->visual.get()) : nullptr;
    if (!t.v || !t.v->picture || !t.v->picture->texture) return t;
    t.pic = t.v->picture->texture->picture;
    for (int y = 1; y < t.pic->height - 1 && t.px < 0; ++y)
      for (int x = 1; x < t.pic->width - 1 && t.px < 0; ++x)
        if ((t.pic->GetPixel32(x, y) >> 24) == 0xFF) t.px = x, t.py = y;
    return t;
  }
  uint32_t DrawnAt(const TileLook& t) {
    const Point2 p = t.v->picture->LocalToGlobal({t.px + 0.5, t.py + 0.5});
    return run->h.ReadPixel(int(p.x), int(p.y)) & 0xFFFFFF;
  }
  // Whether the picture holds the tile's picture somewhere, pixel for pixel where it is opaque.
  static bool Holds(const Picture& shot, const Picture& tile) {
    for (int oy = 0; oy + tile.height <= shot.height; ++oy)
      for (int ox = 0; ox + tile.width <= shot.width; ++ox) {
        bool same = true;
        for (int y = 0; y < tile.height && same; ++y)
          for (int x = 0; x < tile.width && same; ++x)
            if ((tile.GetPixel32(x, y) >> 24) == 0xFF) same = shot.GetPixel32(ox + x, oy + y) == tile.GetPixel32(x, y);
        if (same) return true;
      }
    return false;
  }
  // A grid of what the last frame drew over a rectangle of the screen.
  std::vector<uint32_t> Grid(const Rect2& r) {
    std::vector<uint32_t> out;
    for (int j = 1; j < 8; ++j)
      for (int i = 1; i < 8; ++i) out.push_back(run->h.ReadPixel(int(r.x + r.width * i / 8), int(r.y + r.height * j / 8)));
    return out;
  }

  // The round: a key held for some frames.
  void Hold(int key, int frames) {
    run->h.KeyDown(key);
    Steps(frames);
    run->h.KeyUp(key);
    Steps();
  }
  Unit* Hero() { return Game::g && Game::g->logic ? Game::g->logic->player_logic->mainunit.get() : nullptr; }
  // Walks the hero right until it stands past x (or the frames run out).
  bool WalkRightTo(double x, int frames = 600) {
    run->h.KeyDown(68);
    for (int i = 0; i < frames && Hero() && Hero()->x < x; ++i) Steps();
    run->h.KeyUp(68);
    Steps();
    return Hero() && Hero()->x >= x;
  }
};

constexpr const char* kWinScript = "on_player_touch=map call 5, on_call=map win";
}  // namespace

TEST_F(EpisodeMaker, BuildsAnEpisodeOfANewSeasonAndWinsItFromThePlayPage) {
  // A new season, and its episode 1.
  Key(49);  // 1: the open-map panel
  ClickPanel(Ed().season);
  ClickPanel("ed_crt");
  auto* open = dynamic_cast<SeasonAndEpisodeChoise*>(Bar().keeper->GetChildAt(0).get());
  ASSERT_NE(open, nullptr);
  const std::string season = open->season->name;
  EXPECT_TRUE(FileSystem::IsDir(run->User() + "maps/" + season));
  ClickPanel("e@1");
  ASSERT_EQ(Ed().season, season);
  ASSERT_EQ(Ed().episode, 1);
  Key(32, false, true);  // Ctrl+Space: tile 0, 0 at the round's zoom

  // The floor of main: bricks along row 1 under the start point.
  Choose("bits", "wls", "wls.brick");
  DragRoom(-88, 24, 88, 24);
  for (int c = -5; c <= 5; ++c) EXPECT_NE(M().GetMapBit(c, 1, 4), nullptr) << c;
  // The view draws the floor as its tiles show it.
  Steps();
  const TileLook brick = Look(0, 1);
  ASSERT_GE(brick.px, 0);
  EXPECT_EQ(DrawnAt(brick), brick.pic->GetPixel32(brick.px, brick.py) & 0xFFFFFF);
  // The door's trigger a little to the right of the start.
  Key(53);  // 5: triggers
  Key(81);  // Q: add
  DragRoom(40, -16, 60, 14);
  ASSERT_EQ(R().triggers.size(), 1u);
  const TriggerPtr door = R().triggers[0];

  // A second room with its own floor.
  ClickEd("rooms");
  ClickPanel("ed_crt");
  ASSERT_EQ(R().name, "room_0");
  Key(32, false, true);
  Choose("bits", "wls", "wls.brick");
  DragRoom(-88, 24, 88, 24);
  ClickEd("rooms");
  ClickPanel("main");
  ASSERT_EQ(R().name, "main");

  // A two-way door: the trigger selected, "door2way", the target room, and there the way back drawn.
  Key(53);
  Key(69);  // E: set, with a small rectangle over it
  DragRoom(48, -2, 52, 2);
  ASSERT_EQ(Ed().ons, door);
  ASSERT_NE(ScriptPanel(), nullptr);
  ClickOn(Find(ScriptPanel(), "door2way"));
  EXPECT_EQ(Rec().section, "rooms");
  ClickPanel("room_0");
  ASSERT_EQ(R().name, "room_0");
  ASSERT_EQ(Ed().ons, door);
  DragRoom(-40, -16, -24, 14);
  EXPECT_EQ(door->on_action.rfind("map goto room_0 ", 0), 0u) << door->on_action;
  ASSERT_EQ(R().triggers.size(), 1u);
  EXPECT_EQ(R().triggers[0]->on_action.rfind("map goto main ", 0), 0u) << R().triggers[0]->on_action;

  // In room_0: a unit, a light and the trigger that wins, with its script and call number.
  const UnitPtr& box_proto = Unit::Units.at("lootbox");
  Choose("units", box_proto->pack, "lootbox");
  ClickRoom(-72, 0);
  ASSERT_EQ(R().units.size(), 1u);
  EXPECT_EQ(R().units[0]->name, "lootbox");
  ClickEd("lights");
  ClickPanel("lgt_spot_lg");
  Key(81);
  ClickRoom(0, -40);
  ASSERT_EQ(R().lights.size(), 1u);
  EXPECT_EQ(R().lights[0]->type, Light::spot_lg);
  Key(53);
  Key(81);
  DragRoom(30, -30, 70, 14);
  ASSERT_EQ(R().triggers.size(), 2u);
  const TriggerPtr win = R().triggers[1];
  Key(69);
  DragRoom(48, -2, 52, 2);
  ASSERT_EQ(Ed().ons, win);
  TypeInto(ScriptPanel()->tf.get(), kWinScript);
  TypeInto(ScriptPanel()->utf.get(), "5");
  ClickOn(Find(ScriptPanel(), "save"));
  EXPECT_EQ(win->unic, 5);
  EXPECT_EQ(win->on_call, "map win");
  EXPECT_EQ(win->on_player_touch, "map call 5");
  ClickOn(Find(ScriptPanel(), "close"));

  // The look of room_0: weather, background, sky and ambient colours, gravity.
  // Each drawn as it is set: the sky where nothing stands, the background over it, the floor darkened by
  // the ambient colour.
  Key(54);  // 6: settings
  ClickPanel("wthr_rain");
  ClickPanel("clr");
  const uint32_t sky = PickColour(5, 1);
  const double ex = -56, ey = -56;  // nothing stands here
  ASSERT_TRUE(Ed().rec_pixels.Contains(ex, ey));
  Steps();
  EXPECT_EQ(Drawn(ex, ey), sky);
  ClickPanel("picback");
  ClickPopUp("cavewall");
  Steps();
  EXPECT_NE(Drawn(ex, ey), sky);
  const TileLook floor = Look(-4, 1);
  ASSERT_GE(floor.px, 0);
  const uint32_t plain = floor.pic->GetPixel32(floor.px, floor.py);
  EXPECT_EQ(DrawnAt(floor), plain & 0xFFFFFF);
  ClickPanel("light");
  const uint32_t ambient = PickColour(4, 1);
  Steps();
  const uint32_t dark = DrawnAt(Look(-4, 1));
  for (int shift : {16, 8, 0})
    EXPECT_NEAR(int((dark >> shift) & 0xFF), int((plain >> shift) & 0xFF) * int((ambient >> shift) & 0xFF) / 255, 1)
        << shift;
  ClickPanel("grv_32");
  EXPECT_EQ(R().weather, "wthr_rain");
  EXPECT_EQ(R().background, "cavewall");
  EXPECT_EQ(R().stage_color, sky);
  EXPECT_EQ(R().light, ambient);
  EXPECT_NE(ambient, 0xFFFFFFu);
  EXPECT_EQ(R().gravity, 3.2);

  // A picture of the room.
  Key(80, false, true);
  const std::vector<std::string> shots = FileSystem::List(run->User() + "screenshots/");
  ASSERT_EQ(shots.size(), 1u);
  PicturePtr shot = Sys::disk->OpenPng(run->User() + "screenshots/" + shots[0]);
  ASSERT_NE(shot, nullptr);
  EXPECT_GE(shot->width, 11 * 16);
  EXPECT_TRUE(Holds(*shot, *floor.pic)) << "the floor is in the picture";

  // A play-test, and back to the same episode and room.
  ClickEd("play");
  ASSERT_TRUE(WaitFor([] { return Game::g != nullptr; }));
  EXPECT_EQ(Game::g->roundStarter->round_type, 30);
  Steps(10);
  Key(27);
  DisplayObject* back = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (back = Find("editor")) != nullptr; }));
  ClickOn(back);
  ASSERT_TRUE(WaitFor([] { return Game::editor != nullptr; }));
  EXPECT_EQ(Ed().season, season);
  EXPECT_EQ(Ed().episode, 1);
  EXPECT_EQ(R().name, "room_0");

  // Save and leave.
  ClickEd("save");
  ClickEd("exit");
  ASSERT_TRUE(WaitFor([] { return Game::mainMenu != nullptr; }));

  // The map as the file holds it.
  Map saved;
  ASSERT_TRUE(saved.ReadMap(*FileSystem::ReadBytes(UserMap(season, 1))));
  ASSERT_EQ(saved.rooms.size(), 2u);
  const Room& main = *saved.rooms.at("main");
  const Room& second = *saved.rooms.at("room_0");
  EXPECT_GE(main.field.TileCount(), 11u);
  EXPECT_GE(second.field.TileCount(), 11u);
  ASSERT_EQ(main.triggers.size(), 1u);
  EXPECT_EQ(main.triggers[0]->on_action, door->on_action);
  ASSERT_EQ(second.triggers.size(), 2u);
  EXPECT_EQ(second.triggers[0]->on_action.rfind("map goto main ", 0), 0u);
  EXPECT_EQ(second.triggers[1]->unic, 5);
  EXPECT_EQ(second.triggers[1]->SaveScript(), "on_call=map win, on_player_touch=map call 5");
  ASSERT_EQ(second.units.size(), 1u);
  EXPECT_EQ(second.units[0]->name, "lootbox");
  ASSERT_EQ(second.lights.size(), 1u);
  EXPECT_EQ(second.weather, "wthr_rain");
  EXPECT_EQ(second.background, "cavewall");
  EXPECT_EQ(second.stage_color, sky);
  EXPECT_EQ(second.light, ambient);
  EXPECT_EQ(second.gravity, 3.2);

  // On the play page, the season's cover, episode 1.
  ClickOn("play");
  ASSERT_TRUE(WaitFor([this] { return Menu().now == 9; }));
  auto* carousel = static_cast<PlayMenu*>(Menu().Current().get())->carousel.get();
  SeasonCover* cover = nullptr;
  for (size_t i = 0; i < carousel->covers.size() && !cover; ++i) {
    auto* c = dynamic_cast<SeasonCover*>(carousel->Current());
    if (c && c->season->name == season) cover = c;
    else ClickOn(Find(carousel, "1"));
  }
  ASSERT_NE(cover, nullptr);
  ClickOn(Find(cover, "opn"));
  ClickOn(Find(cover, "e1"));
  ASSERT_TRUE(WaitFor([] { return Game::g != nullptr && Game::g->logic != nullptr; }));
  EXPECT_EQ(Game::g->roundStarter->round_type, 20);
  EXPECT_EQ(Game::g->roundStarter->ep, 1);
  EXPECT_EQ(Game::g->map->room->name, "main");
  ASSERT_TRUE(WaitFor([this] { return Hero() != nullptr; }));

  // Through the door: walk to it and act.
  ASSERT_TRUE(WalkRightTo(44));
  Key(13);
  ASSERT_TRUE(WaitFor([] { return Game::g && Game::g->map->room->name == "room_0"; }));
  EXPECT_EQ(Game::g->map->room->gravity, 3.2);
  // Onto the trigger, which calls 5, which wins.
  ASSERT_TRUE(WaitFor([this] { return Hero() != nullptr; }));
  const Rect2 screen{0, 0, double(Sys::screen->width), double(Sys::screen->hight)};
  const std::vector<uint32_t> playing = Grid(screen);
  WalkRightTo(40);
  ASSERT_TRUE(WaitFor([] { return Game::g && Game::g->logic->condition >= 2; }, 120));
  bool won = false;
  for (const DisplayObjectPtr& c : Swf().content->Children()) won = won || dynamic_cast<WinScreen*>(c.get());
  EXPECT_TRUE(won);
  // The victory shows: the field fades under it.
  Steps(40);
  const std::vector<uint32_t> after = Grid(screen);
  int changed = 0;
  for (size_t i = 0; i < after.size(); ++i) changed += after[i] != playing[i];
  EXPECT_GT(changed, int(after.size()) / 2);
}

TEST_F(EpisodeMaker, StartsFromAGeneratedMapAndEditsIt) {
  ClickEd("craftbot");
  ClickOn(Find(Find(Bar().keeper.get(), "world"), "1"));  // jungle
  ClickOn(Find(Find(Bar().keeper.get(), "size"), "-1"));  // small
  ClickPanel("create");
  ASSERT_EQ(R().name, "main");
  const size_t rooms = M().rooms.size();
  ASSERT_GE(rooms, 1u);
  std::map<std::string, size_t> tiles;
  for (const auto& [n, r] : M().rooms) tiles[n] = r->field.TileCount();
  // Edits on the generated main: a column of bricks well above its floor, the weather, another room.
  Key(32, false, true);
  Choose("bits", "wls", "wls.brick");
  Bar().SetTool("add");
  // Up, with the pan keys, until the cells to paint are empty.
  auto column = [this] { return int(Ed().rec_map.x) + 8; };
  auto top = [this] { return int(Ed().rec_map.y) + 3; };
  auto empty = [&] {
    for (int y = top(); y < top() + 3; ++y)
      if (M().GetMapBit(column(), y, 4)) return false;
    return true;
  };
  for (int i = 0; i < 40 && !empty(); ++i) Key(87, true);  // Shift+W: 10 tiles up
  ASSERT_TRUE(empty());
  DragRoom(column() * 16 + 8, top() * 16 + 8, column() * 16 + 8, (top() + 2) * 16 + 8);
  const size_t painted = R().field.TileCount() - tiles["main"];
  EXPECT_EQ(painted, 3u);
  Key(54);
  ClickPanel("wthr_snow");
  ClickEd("rooms");
  ClickPanel("ed_crt");
  const std::string added = R().name;
  ClickEd("save");
  Map saved;
  ASSERT_TRUE(saved.ReadMap(*FileSystem::ReadBytes(UserMap(Ed().season, Ed().episode))));
  EXPECT_EQ(saved.rooms.size(), rooms + 1);
  EXPECT_EQ(saved.rooms.count(added), 1u);
  EXPECT_EQ(saved.rooms.at("main")->weather, "wthr_snow");
  EXPECT_EQ(saved.rooms.at("main")->field.TileCount(), tiles["main"] + painted);
  for (const auto& [n, count] : tiles)
    if (n != "main") {
      EXPECT_EQ(saved.rooms.at(n)->field.TileCount(), count) << n;
    }
  // And it plays: the round stands in the generated main with a hero.
  ClickEd("play");
  ASSERT_TRUE(WaitFor([] { return Game::g != nullptr && Game::g->logic != nullptr; }));
  ASSERT_TRUE(WaitFor([this] { return Hero() != nullptr; }));
  EXPECT_EQ(Game::g->map->room->weather, "wthr_snow");
}
