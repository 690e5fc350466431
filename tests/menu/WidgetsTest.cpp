/*
 * Drives menu widgets inside a started app and checks what they report, where their children sit
 * and which pixels they draw. The fixture starts the app and steps it while the loader still has
 * children; a test then shows a widget, clicks its buttons, found by name or child index, and
 * compares the strings its callbacks gathered with an exact list. Looks are checked by drawing
 * into a picture and reading pixels or an alpha mask. The shape test draws without the app, so it
 * does without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "menu/elements/ButtonX.h"
#include "menu/elements/FilledCornersRect.h"
#include "menu/elements/LevelBar.h"
#include "menu/elements/NineNums.h"
#include "menu/elements/OnOffSwitcher.h"
#include "menu/elements/PadInfo.h"
#include "menu/elements/StrokedCornerRect.h"
#include "menu/elements/ValSwitcher.h"
#include "sys/BitmapDataFromDo.h"
#include "sys/Display.h"
#include "sys/SwfStage.h"
#include "sys/fonts/RastTextField.h"
#include "../sys/SysRun.h"
#include "sys/SysServices.h"

namespace {
struct Widgets : ::testing::Test {
  SysRun run;
  std::vector<std::string> got;
  void SetUp() override {
    run.h.Options().folder_app.clear();
    run.Start();
    // The cap of 40 steps ends the wait even if the loader never empties.
    for (int i = 0; i < 40 && Sys::screen->swf->Loader()->NumChildren(); ++i) App::Get().Step();
    SysServices::services.menu_sound = [](const std::string&, double) {};
  }
  void Show(const DisplayObjectPtr& o) { Sys::screen->swf->content->AddChild(o); }
  // Searches direct children only and skips a namesake of another type. Callers use the result
  // unchecked, so the name must exist.
  static ButtonX* Button(DisplayContainer& c, const std::string& name) {
    for (auto& k : c.Children())
      if (k->name == name)
        if (auto* b = dynamic_cast<ButtonX*>(k.get())) return b;
    return nullptr;
  }
  // Counts lit cells by sampling one pixel in each: cells are 4 pixels apart, so cell 9 is read at
  // x = 4 * 9 + 1 = 37. The cells must stay the child at index 2.
  static int Marks(LevelBar& bar) {
    auto cells = std::dynamic_pointer_cast<DisplayContainer>(bar.GetChildAt(2));
    int n = 0;
    PicturePtr p = BitmapDataFromDo(*cells).picture;
    for (int i = 0; i < 10; ++i) n += p->GetPixel32(4 * i + 1, 5) == 0xFFFFD400u;
    return n;
  }
};

// Any alpha above zero gives '#', so a mask compares shape and ignores colour.
std::vector<std::string> Mask(const Picture& p) {
  std::vector<std::string> rows;
  for (int y = 0; y < p.height; ++y) {
    std::string r;
    for (int x = 0; x < p.width; ++x) r += (p.GetPixel32(x, y) >> 24) ? '#' : '.';
    rows.push_back(r);
  }
  return rows;
}
}  // namespace

TEST_F(Widgets, LevelBarClampsAndCallsBackAtTheLimitsToo) {
  auto bar = std::make_shared<LevelBar>("sound", [&](int lv, const std::string& n) {
    got.push_back(n + "=" + std::to_string(lv));
  }, 10);
  Show(bar);
  EXPECT_EQ(Marks(*bar), 10);
  EXPECT_DOUBLE_EQ(Button(*bar, "1")->x, 59);
  // At 10 a step up leaves the level alone but still reports it; the two steps down then report 9
  // and 8.
  Button(*bar, "1")->Click();
  Button(*bar, "-1")->Click();
  Button(*bar, "-1")->Click();
  EXPECT_EQ(Marks(*bar), 8);
  auto zero = std::make_shared<LevelBar>("music", [&](int lv, const std::string& n) {
    got.push_back(n + "=" + std::to_string(lv));
  }, 0, "downmusic", "upmusic");
  Show(zero);
  Button(*zero, "-1")->Click();
  EXPECT_EQ(got, (std::vector<std::string>{"sound=10", "sound=9", "sound=8", "music=0"}));
  EXPECT_EQ(Marks(*zero), 0);
}

TEST_F(Widgets, ValSwitcherWrapsAndOnlyTheOkerWaitsForOk) {
  auto cb = [&](const std::string& v, const std::string& n) { got.push_back(n + ":" + v); };
  auto plain = std::make_shared<ValSwitcher>("scale", cb, 100, 2, std::vector<std::string>{"1", "2", "3"},
                                             std::vector<std::string>{"one", "two"});
  Show(plain);
  EXPECT_EQ(plain->Shown(), "3");  // two names for three values: the values are shown
  EXPECT_EQ(plain->room, 58);
  EXPECT_DOUBLE_EQ(Button(*plain, "1")->x, 82);
  // From index 2 of three values a step up wraps to 0, and the step down after it wraps back to 2.
  Button(*plain, "1")->Click();
  EXPECT_EQ(plain->index, 0);
  Button(*plain, "-1")->Click();
  EXPECT_EQ(got, (std::vector<std::string>{"scale:1", "scale:3"}));

  got.clear();
  auto oker = std::make_shared<ValSwitcher>("lang", cb, 120, 0, std::vector<std::string>{"en", "ru"},
                                            std::vector<std::string>{"English", "Russian"}, true);
  Show(oker);
  EXPECT_EQ(oker->room, 59);
  // The ok button takes the right end, 120 - 18 = 102, and moves the "1" button 19 further left,
  // to 83. That is why 20 more pixels of width add just 1 to the room.
  EXPECT_DOUBLE_EQ(Button(*oker, "ok")->x, 102);
  EXPECT_DOUBLE_EQ(Button(*oker, "1")->x, 83);
  // With two values the index goes 0, 1, 0 and wraps back to 1, all unreported until ok, which
  // then sends the value "ru" and not the name on show.
  Button(*oker, "1")->Click();
  Button(*oker, "1")->Click();
  Button(*oker, "-1")->Click();
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(oker->Shown(), "Russian");
  Button(*oker, "ok")->Click();
  EXPECT_EQ(got, (std::vector<std::string>{"lang:ru"}));

  // Starts out of range or an empty list start at 0 and never read past the end.
  ValSwitcher far("f", cb, 100, 7, {"a", "b"});
  EXPECT_EQ(far.index, 0);
  ValSwitcher neg("n", cb, 100, -3, {"a", "b"});
  EXPECT_EQ(neg.index, 0);
  auto empty = std::make_shared<ValSwitcher>("e", cb, 100, 0, std::vector<std::string>{}, std::vector<std::string>{}, true);
  Show(empty);
  Button(*empty, "1")->Click();
  Button(*empty, "ok")->Click();
  // The one entry is still "lang:ru" from above: with no values, neither the step nor ok reports
  // anything.
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(Widgets, OnOffSwitcherFlipsRebuildsAndSqueezesItsLabel) {
  auto sw = std::make_shared<OnOffSwitcher>("zz_quite_a_long_label_for_a_switch", [&](bool on, const std::string& n) {
    got.push_back(n + (on ? "+" : "-"));
  }, 60, false);
  Show(sw);
  auto label = std::dynamic_pointer_cast<RastTextField>(sw->GetChildAt(2));
  ASSERT_TRUE(label);
  EXPECT_DOUBLE_EQ(label->alpha, 0.7);
  // The button starts at 60 - 22 = 38, and the label is squeezed to end 2 short of that, at 36.
  EXPECT_DOUBLE_EQ(label->Width(), 36);
  // Holding this pointer keeps the old button alive, so its replacement can't get the same address
  // and the comparison below is sound.
  auto button = sw->GetChildAt(1);
  EXPECT_DOUBLE_EQ(button->x, 38);
  EXPECT_EQ(button->name, "switch");
  DisplayEvent click{EventType::CLICK};
  dynamic_cast<Clickable*>(button.get())->Click(click);
  EXPECT_EQ(got, (std::vector<std::string>{std::string("zz_quite_a_long_label_for_a_switch+")}));
  EXPECT_NE(sw->GetChildAt(1), button);  // built anew
  EXPECT_DOUBLE_EQ(sw->GetChildAt(2)->alpha, 1);
  sw->Click();
  EXPECT_FALSE(sw->state);
}

TEST_F(Widgets, NineNumsLaysOutTwelveKeysThatReportTheirNames) {
  auto keys = std::make_shared<NineNums>([&](const std::string& n) { got.push_back(n); });
  Show(keys);
  ASSERT_EQ(keys->NumChildren(), 12);
  // Keys fill rows of three at a pitch of 16: index 11 is column 2, row 3, so (32, 48), and index
  // 4 is column 1, row 1, so (16, 16).
  auto hash = keys->GetChildAt(11);
  EXPECT_EQ(hash->name, "_#");
  EXPECT_DOUBLE_EQ(hash->x, 32);
  EXPECT_DOUBLE_EQ(hash->y, 48);
  EXPECT_DOUBLE_EQ(keys->GetChildAt(4)->x, 16);
  EXPECT_DOUBLE_EQ(keys->GetChildAt(4)->y, 16);
  static_cast<ButtonX*>(hash.get())->Click();
  static_cast<ButtonX*>(keys->GetChildAt(4).get())->Click();
  EXPECT_EQ(got, (std::vector<std::string>{"_#", "_5"}));
}

TEST_F(Widgets, PadInfoPlacesTwoActionsARowAndBlinksOneLine) {
  auto info = std::make_shared<PadInfo>(100);
  Show(info);
  auto fire = info->GetChildByName("fire_ico"), back = info->GetChildByName("back_ico");
  ASSERT_TRUE(fire && back);
  double row = fire->Height() + 2;
  // Proves the icon has a height; with an empty one the row checks would mean little.
  EXPECT_GT(row, 2);
  // Half of the width of 100 starts the second column.
  EXPECT_DOUBLE_EQ(fire->x, 50);
  EXPECT_DOUBLE_EQ(fire->y, 0);
  EXPECT_DOUBLE_EQ(back->x, 50);
  EXPECT_DOUBLE_EQ(back->y, 2 * row);
  auto text = info->GetChildByName("fire_info");
  EXPECT_DOUBLE_EQ(text->x, 50 + fire->Width() + 2);
  EXPECT_DOUBLE_EQ(text->scale_x, 0.7);

  info->MakeBlink("fire");
  EXPECT_DOUBLE_EQ(text->alpha, 0.5);
  run.h.StepFrames(60);  // endless: still blinking after a second
  EXPECT_LT(text->alpha, 1);
  info->MakeBlink("jump");  // ends the first blink
  // Ending a blink must restore full alpha, or the line would stay dimmed at whatever point the
  // blink had reached.
  EXPECT_DOUBLE_EQ(text->alpha, 1);
  EXPECT_LT(info->GetChildByName("jump_info")->alpha, 1);
}

TEST(Shapes, CornersAreCutAsTheFlagsSay) {
  FilledCornersRect cut(0xFF0000, 4, 3, false, true, true, true);  // one flag off still cuts all four
  EXPECT_EQ(Mask(*BitmapDataFromDo(cut).picture), (std::vector<std::string>{".##.", "####", ".##."}));
  // With both top flags off the top corners stay square while the bottom ones are still cut.
  FilledCornersRect square_top(0xFF0000, 4, 3, false, false, true, true);
  EXPECT_EQ(Mask(*BitmapDataFromDo(square_top).picture), (std::vector<std::string>{"####", "####", ".##."}));
  StrokedCornerRect outline(5, 4);
  EXPECT_EQ(Mask(*BitmapDataFromDo(outline).picture), (std::vector<std::string>{".###.", "#...#", "#...#", ".###."}));
  // Each pixel of a 3 x 2 shape lies on its border, so the uncut mask has no hole.
  StrokedCornerRect filled(3, 2, 0xFFFFFF, false);
  EXPECT_EQ(Mask(*BitmapDataFromDo(filled).picture), (std::vector<std::string>{"###", "###"}));
}

TEST_F(Widgets, APageOfTheKitDrawsTheSamePixelsEveryTime) {
  // A golden hash of the kit's look: any change of the frames, faces, icons, fonts or layout shows here.
  auto page = std::make_shared<DisplayContainer>();
  // Nothing on this page is clicked, so the widgets get null callbacks.
  auto bar = std::make_shared<LevelBar>("sound", nullptr, 6);
  auto sw = std::make_shared<ValSwitcher>("v", nullptr, 120, 1, std::vector<std::string>{"x1", "x2", "x3"},
                                          std::vector<std::string>{}, true);
  sw->y = 20;
  auto onoff = std::make_shared<OnOffSwitcher>("zz_music", nullptr, 90, true);
  onoff->y = 40;
  auto keys = std::make_shared<NineNums>(nullptr);
  keys->x = 130;
  auto ok = std::make_shared<ButtonX>("ok", nullptr, 0, 0, "Ok!", 0xFFFFFF, 0xFFD400, 0x3D0300, 0x808080);
  ok->y = 60;
  for (auto& o : std::vector<DisplayObjectPtr>{bar, sw, onoff, keys, ok}) page->AddChild(o);
  PicturePtr p = DrawToPicture(*page, 180, 80, nullptr, 0xFF202020);
  uint64_t hash = 1469598103934665603ull;
  // Multiplying after each xor makes the result depend on pixel order, so a shifted widget changes
  // it too; the unsigned product simply wraps.
  for (uint32_t px : p->pixels) hash = (hash ^ px) * 1099511628211ull;
  // Spot checks that say what the hash covers: a level mark, the switcher's plate, a keypad frame corner.
  EXPECT_EQ(p->GetPixel32(19 + 4 * 5 + 1, 5), 0xFFFFD400u);
  EXPECT_EQ(p->GetPixel32(19 + 4 * 6 + 1, 5), 0xFF000000u);
  EXPECT_EQ(p->GetPixel32(20, 30), 0xFF3D0300u);
  EXPECT_EQ(p->GetPixel32(130, 0), 0xFF202020u);
  EXPECT_EQ(p->GetPixel32(131, 0), 0xFF000000u);
  EXPECT_EQ(hash, 13756832740243801752ull);
}
