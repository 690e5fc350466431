#include <gtest/gtest.h>

#include "PagesWorld.h"
#include "hard_inputs/mmenu/ControlSetterKB.h"
#include "hard_inputs/mmenu/MainMenuKB.h"
#include "menu/Page.h"
#include "menu/elements/LevelBar.h"
#include "menu/elements/NameAndChar.h"
#include "menu/elements/OnOffSwitcher.h"
#include "menu/elements/ValSwitcher.h"
#include "menu/pages/setting_pack/SetControls.h"
#include "menu/pages/setting_pack/SetGPad.h"
#include "menu/pages/setting_pack/SetPadSize.h"
#include "menu/pages/setting_pack/SetSound.h"
#include "menu/pages/setting_pack/SetVideo.h"
#include "parts/weapons/WeArePons.h"
#include "platform/input/Input.h"
#include "snd/SounDuck.h"
#include "sys/Display.h"
#include "sys/HardInput.h"
#include "sys/SysSettingsSaver.h"
#include "sys/fonts/RastTextField.h"

namespace {
struct SettingsPages : PagesWorld {
  template <class P>
  P* Page() {
    return dynamic_cast<P*>(Menu().Current().get());
  }
  nlohmann::json Record(const std::string& name) {
    auto text = FileSystem::ReadBytes(run->User() + "profile/" + name + ".dat");
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  }
  std::string Shown(NameAndChar* row) { return row->Value()->GetText(); }
  // A switch flips through its button.
  void Flip(const std::string& name) { ClickOn(In(In(Swf().content.get(), name), "switch")); }
  KCControls& Keys() { return Game::user->keyboard; }
  PadControls& PadRecord() { return Game::user->pad; }
};

std::vector<std::string> Sizes(std::initializer_list<const char*> l) { return {l.begin(), l.end()}; }
}  // namespace

TEST(WindowSizes, RowsForTheScreen) {
  EXPECT_EQ(SetVideo::Resolutions(1920, 1080),
            Sizes({"auto", "640 x 480", "640 x 360", "720 x 540", "720 x 405", "800 x 600", "800 x 450", "960 x 720",
                   "960 x 540", "1024 x 768", "1024 x 576", "1280 x 720", "1366 x 768"}));
  EXPECT_EQ(SetVideo::Resolutions(1366, 768),
            Sizes({"auto", "640 x 480", "640 x 360", "720 x 540", "720 x 405", "800 x 600", "800 x 450", "960 x 540",
                   "1024 x 576"}));
  auto big = SetVideo::Resolutions(4000, 3000);
  EXPECT_NE(std::find(big.begin(), big.end(), "1366 x 1024"), big.end());
  EXPECT_NE(std::find(big.begin(), big.end(), "1366 x 768"), big.end());
  EXPECT_EQ(big.size(), 23u);
}

TEST_F(SettingsPages, ListLeadsToEveryPageAndBack) {
  Go(Page::MAIN_MENU);
  ASSERT_TRUE(Button("settings")->Enabled());
  ASSERT_TRUE(Button("play")->Enabled());
  ClickOn("settings");
  const std::pair<const char*, int> buttons[] = {{"sound", 101}, {"video", 102}, {"cntrls", 104}, {"ingame", 103}};
  for (auto [name, page] : buttons) {
    ClickOn(name);
    EXPECT_EQ(Menu().now, page) << name;
    ClickOn("back");
    EXPECT_EQ(Menu().now, Page::SETTINGS);
  }
  ClickOn("back");
  EXPECT_EQ(Menu().now, Page::MAIN_MENU);
}

TEST_F(SettingsPages, SoundLevelsReachTheSoundManagerAtOnceAndUploadWhenLeft) {
  Game::user->settings.sound = 75;
  Game::user->settings.music = 100;
  Go(Page::SETTING_SOUND);
  auto* sound = In<LevelBar>(Swf().content.get(), "sound");
  auto* music = In<LevelBar>(Swf().content.get(), "music");
  EXPECT_EQ(sound->level, 8);  // round(7.5)
  const int uploads = Uploads();
  ClickOn(In(sound, "-1"));
  EXPECT_EQ(Game::user->settings.sound, 70);
  EXPECT_DOUBLE_EQ(Game::sound->sound_mult, 0.7);
  ClickOn(In(music, "1"));  // at 10 already: the same value again, applied again
  EXPECT_EQ(Game::user->settings.music, 100);
  ClickOn(In(music, "-1"));
  EXPECT_DOUBLE_EQ(Game::sound->music_mult, 0.9);
  EXPECT_EQ(Uploads(), uploads);  // nothing sent while on the page
  ClickOn("back");
  EXPECT_EQ(Uploads(), uploads + 1);
  EXPECT_EQ(Record("settings")["sound"], 70);
}

TEST_F(SettingsPages, VideoPageWindowRowsAndLight) {
  Sys::settings->screen_width = 1000;  // no entry of the list: the row starts at "auto"
  Sys::settings->screen_hight = 700;
  Sys::settings->screen_fullscreen = false;
  Game::user->settings.light_quality = 4;
  Go(Page::SETTING_VIDEO);
  auto* res = In<ValSwitcher>(Swf().content.get(), "res");
  ASSERT_NE(res, nullptr);
  EXPECT_EQ(res->Shown(), "auto");
  EXPECT_EQ(res->values, SetVideo::Resolutions(1920, 1080));
  auto* light = In<ValSwitcher>(Swf().content.get(), "qlt_light");
  EXPECT_EQ(light->Shown(), "Good");
  ClickOn(In(light, "1"));  // no ok button: applied at once
  EXPECT_EQ(Game::user->settings.light_quality, 2);

  // ok applies the size: saved, the window resized, the page built again at the new entry.
  ClickOn(In(res, "1"));
  EXPECT_EQ(Sys::settings->screen_width, 1000);  // browsing alone changes nothing
  ClickOn(In(res, "ok"));
  EXPECT_EQ(Sys::settings->screen_width, 640);
  EXPECT_EQ(Sys::settings->screen_hight, 480);
  EXPECT_EQ(run->Settings(run->User())["screen_width"], 640);
  EXPECT_EQ(Sys::screen->width, 640);
  res = In<ValSwitcher>(Swf().content.get(), "res");
  EXPECT_EQ(res->Shown(), "640 x 480");

  // Full screen: saved at once, and the page has no size row.
  Flip("full_screen");
  EXPECT_TRUE(Sys::settings->screen_fullscreen);
  EXPECT_EQ(run->Settings(run->User())["screen_fullscreen"], true);
  EXPECT_EQ(In(Swf().content.get(), "res"), nullptr);
  const int uploads = Uploads();
  ClickOn("back");
  EXPECT_EQ(Uploads(), uploads + 1);
  EXPECT_EQ(Record("settings")["light_quality"], 2);
}

TEST_F(SettingsPages, InGameSwitchesRebuildTheGunsAndUploadAtEveryChange) {
  Go(Page::SETTING_GAME);
  WeaponPtr single;
  for (auto& [name, w] : Game::wp->weapons)
    if (!w->automatic && w->shop) single = w;
  ASSERT_TRUE(single);
  const std::string name = single->name;
  int uploads = Uploads();
  Flip("auto_fire");
  EXPECT_TRUE(Game::user->settings.auto_fire);
  EXPECT_TRUE(Game::wp->Gun(name)->automatic);
  EXPECT_EQ(Uploads(), ++uploads);
  Flip("auto_fire");
  EXPECT_FALSE(Game::wp->Gun(name)->automatic);
  EXPECT_EQ(Uploads(), ++uploads);
  Flip("bonus_weapon");
  EXPECT_FALSE(Game::user->settings.bonus_weapon);
  EXPECT_EQ(Uploads(), ++uploads);
  ClickOn("back");
  EXPECT_EQ(Uploads(), uploads);
}

TEST_F(SettingsPages, KeyAlreadyInUseIsTakenFromItsActionAndStaysClearedAfterARestart) {
  Keys().Reset();
  Keys().e = 0xE9;  // a key without a name
  Go(Page::SETTING_CONTROL);
  auto* page = Page<SetControls>();
  ASSERT_EQ(page->rows.size(), 9u);
  EXPECT_FALSE(Game::user->settings.cold_keyboard);
  // A desktop without a touch screen: nine rows, the pad button, back; no touch switches.
  EXPECT_EQ(In(Swf().content.get(), "touchscreen"), nullptr);
  EXPECT_NE(In(Swf().content.get(), "pad_set"), nullptr);
  NameAndChar* up = page->rows["up"].get();
  NameAndChar* jump = page->rows["jump"].get();
  EXPECT_EQ(Shown(up), "W");
  EXPECT_EQ(Shown(jump), "SPACE");

  ClickOn(up);
  EXPECT_TRUE(run->GetStage()->HandCursor());  // the rows show the hand
  EXPECT_TRUE(up->active);
  EXPECT_EQ(Sys::hardInput->Current()->Name(), "Setting cotroller");
  EXPECT_LT(up->Value()->alpha, 1);  // blinking
  run->h.KeyPress(32);
  EXPECT_FALSE(up->active);
  EXPECT_EQ(Keys().up, 32u);
  EXPECT_EQ(Keys().jump, 0u);
  EXPECT_EQ(Shown(up), "SPACE");
  EXPECT_EQ(Shown(page->rows["jump"].get()), " ");
  EXPECT_LT(page->rows["jump"]->Value()->alpha, 1);
  EXPECT_EQ(Sys::hardInput->Current()->Name(), "Unit GUI control");

  // A key without a name shows the dot.
  EXPECT_EQ(Shown(page->rows["e"].get()), "\u2022");
  EXPECT_EQ(SetControls::KeyName(0xE9), "\u2022");

  // Escape during a capture leaves the page and binds nothing; leaving saves without upload.
  const int uploads = Uploads();
  ClickOn(page->rows["fire"].get());
  run->h.KeyPress(27);
  EXPECT_EQ(Menu().now, Page::SETTINGS);
  EXPECT_EQ(Keys().fire, 17u);
  EXPECT_EQ(Sys::hardInput->Current()->Name(), "Unit GUI control");
  EXPECT_EQ(Uploads(), uploads);
  EXPECT_EQ(Record("keyboard")["up"], 32);

  Restart();
  EXPECT_EQ(Keys().up, 32u);
  EXPECT_EQ(Keys().jump, 0u);  // its default is up's key now: it stays cleared
  EXPECT_EQ(Keys().e, 0xE9u);
}

TEST_F(SettingsPages, TouchSwitchesOnATouchDevice) {
  Device::Facts().touchscreen = "finger";
  Game::user->settings.touch_input = true;
  Go(Page::SETTING_CONTROL);
  EXPECT_NE(In(Swf().content.get(), "finger_pad"), nullptr);
  Flip("finger_pad");
  EXPECT_TRUE(Game::user->settings.nowasd);
  Flip("touchscreen");
  EXPECT_FALSE(Game::user->settings.touch_input);
  EXPECT_EQ(In(Swf().content.get(), "finger_pad"), nullptr);  // built again without them
  EXPECT_EQ(In(Swf().content.get(), "pad_size"), nullptr);
}

TEST_F(SettingsPages, PadLearningInOrderAndItsRecord) {
  int pad = run->h.PadAdded(4, 12);
  int other = run->h.PadAdded(2, 6);
  Go(Page::SETTING_CONTROL_CONTROLLER);
  auto* page = Page<SetGPad>();
  auto press = [&](int p, int button) {
    run->h.PadButton(p, button, true);
    Steps();
    run->h.PadButton(p, button, false);
    Steps();
  };
  auto axis = [&](int p, int a, double v) {
    run->h.PadAxis(p, a, v);
    Steps();
    run->h.PadAxis(p, a, 0);
    Steps();
  };
  // Before "reset" pad presses change nothing.
  Sys::hardInput->SetAllControllers(true);
  press(pad, 0);
  EXPECT_EQ(page->current, 0);
  EXPECT_EQ(Menu().now, Page::SETTING_CONTROL_CONTROLLER);

  ClickOn("reset");
  EXPECT_EQ(page->current, 1);
  EXPECT_EQ(page->text->GetText(), "Press start on gamepad");
  press(pad, 0);  // picks the pad, binds nothing
  std::string id;
  for (auto& d : Input::Get().Pads())
    if (d.instance == pad) id = d.id;
  EXPECT_EQ(PadRecord().pad_id, id);
  EXPECT_EQ(page->text->GetText(), "Set button: Up");  // the prompt names the action
  press(pad, 0);    // the same control may bind up
  press(pad, 0);    // bound in this run: ignored, still waiting on down
  EXPECT_EQ(page->text->GetText(), "Set button: Down");
  axis(pad, 1, 1);   // down
  axis(pad, 1, -1);  // left: the other half of the same axis
  for (int b = 1; b <= 7; ++b) press(pad, b);  // right, jump, fire, r, e, q, back
  EXPECT_EQ(page->current, 0);
  EXPECT_EQ(page->text->GetText(), "Done!");
  const PadControls& p = PadRecord();
  EXPECT_EQ(p.up, "button_0");
  EXPECT_EQ(p.down, "axis_1P");
  EXPECT_EQ(p.left, "axis_1M");
  EXPECT_EQ(p.right, "button_1");
  EXPECT_EQ(p.jump, "button_2");
  EXPECT_EQ(p.fire, "button_3");
  EXPECT_EQ(p.r, "button_4");
  EXPECT_EQ(p.e, "button_5");
  EXPECT_EQ(p.q, "button_6");
  EXPECT_EQ(p.back, "button_7");
  auto saved = Record("pad");
  EXPECT_EQ(saved["pad_id"], id);
  EXPECT_EQ(saved["back"], "button_7");
  // Only the chosen pad is listened to now.
  for (auto& d : Input::Get().Pads()) EXPECT_EQ(d.enabled, d.id == id) << d.instance;
  (void)other;

  // With a back control bound, the pad alone leaves the page; leaving saves without upload.
  const int uploads = Uploads();
  press(pad, 7);
  EXPECT_EQ(Menu().now, Page::SETTING_CONTROL);
  EXPECT_EQ(Uploads(), uploads);
}

TEST_F(SettingsPages, TouchPadPlacesAreStoredAsFractionsAndReadBack) {
  Settings& s = Game::user->settings;
  s.touch_input = true;
  s.q_pl_x = s.q_pl_y = -10;  // never placed
  Go(Page::SETTING_CONTROL_PAD);
  auto* page = Page<SetPadSize>();
  ASSERT_EQ(page->pads.size(), 7u);
  EXPECT_GE(s.q_pl_x, 0);  // given its default place when the page opened
  const int sw = Sys::screen->width, sh = Sys::screen->hight;
  const double g = page->Scale();
  Bitmap* fire = page->pads[5].get();
  Bitmap* corner = page->pads[6].get();
  ASSERT_EQ(fire->name, "fire");
  EXPECT_DOUBLE_EQ(corner->x, sw - corner->Width());
  EXPECT_DOUBLE_EQ(fire->x + fire->Width(), sw - g);  // fraction 1: its right edge in by one scale

  // Dragged beyond the top left corner: clamped, stores 0.
  run->h.PointerDown(fire->x + 3, fire->y + 3);
  run->h.PointerMove(-500, -500);
  run->h.PointerUp(-500, -500);
  Steps();
  EXPECT_DOUBLE_EQ(s.fire_pl_x, 0);
  EXPECT_DOUBLE_EQ(s.fire_pl_y, 0);
  EXPECT_DOUBLE_EQ(fire->x, g);
  // Dragged to the middle: a fraction of the free room, three decimals.
  run->h.PointerDown(fire->x + 3, fire->y + 3);
  run->h.PointerMove(sw / 2.0 + 3, sh / 3.0 + 3);
  run->h.PointerUp(sw / 2.0 + 3, sh / 3.0 + 3);
  Steps();
  const int free_w = SetPadSize::Free(sw, g, fire->Width());
  EXPECT_NEAR(s.fire_pl_x, (sw / 2.0 - g) / free_w, 0.003);
  EXPECT_DOUBLE_EQ(s.fire_pl_x * 1000, std::floor(s.fire_pl_x * 1000 + 0.5));  // three decimals
  EXPECT_DOUBLE_EQ(fire->x, g + free_w * s.fire_pl_x);  // placed again from what was stored
  // The corner button neither moves nor stores anything.
  const double cx = corner->x;
  run->h.PointerDown(corner->x + 2, corner->y + 2);
  run->h.PointerMove(10, 300);
  run->h.PointerUp(10, 300);
  Steps();
  EXPECT_DOUBLE_EQ(corner->x, cx);

  const double stored = s.fire_pl_x;
  const int uploads = Uploads();
  ClickOn("back");
  EXPECT_EQ(Uploads(), uploads + 1);
  EXPECT_EQ(Record("settings")["fire_pl_x"], stored);
  Restart();
  EXPECT_DOUBLE_EQ(Game::user->settings.fire_pl_x, stored);
  // Read back at another stage size, the control keeps its fraction of the new free room.
  Sys::settings->screen_width = 800;
  Sys::settings->screen_hight = 600;
  Sys::screen->SetScreen(true);
  Go(Page::SETTING_CONTROL_PAD);
  page = Page<SetPadSize>();
  fire = page->pads[5].get();
  EXPECT_DOUBLE_EQ(fire->x, page->Scale() + SetPadSize::Free(800, page->Scale(), fire->Width()) * stored);
}

TEST_F(SettingsPages, SizeChangesResetThePlacesAndNeverOutgrowTheStage) {
  Settings& s = Game::user->settings;
  Go(Page::SETTING_CONTROL_PAD);
  auto* page = Page<SetPadSize>();
  s.wasd_pl_x = 0.5;
  for (int i = 0; i < 40; ++i) page->AddLes("1");
  const double top = SetPadSize::MaxScale(Sys::screen->width, Sys::screen->hight);
  EXPECT_DOUBLE_EQ(s.gui_scale, top);
  EXPECT_DOUBLE_EQ(s.wasd_pl_x, 0);  // every place back at its default
  // The largest control still leaves free room, so every stored fraction stays a number.
  Bitmap* wasd = page->pads[0].get();
  EXPECT_GE(Sys::screen->hight - 2 * page->Scale() - wasd->Height(), 1);
  s.wasd_pl_x = 0.5;
  page->AddLes("1");  // at the top already: still a reset
  EXPECT_DOUBLE_EQ(s.wasd_pl_x, 0);
  for (int i = 0; i < 40; ++i) page->AddLes("-1");
  EXPECT_DOUBLE_EQ(s.gui_scale, 1);
  struct Case {
    int w, h;
    double max;
  } cases[] = {{1344, 756, 10}, {640, 480, 7}, {320, 200, 3}, {60, 40, 1}};
  for (auto& c : cases) EXPECT_DOUBLE_EQ(SetPadSize::MaxScale(c.w, c.h), c.max) << c.w;
  EXPECT_EQ(SetPadSize::Free(60, 1, 62), 1);
}

TEST_F(SettingsPages, APlainHttpServiceAddressIsToldOnTheSettingsList) {
  struct Case {
    const char* address;
    bool told;
  } cases[] = {{"", false}, {"https://service.example", false}, {"http://service.example", true},
               {"HTTP://service.example", true}, {"httpx://service.example", false}};
  for (const Case& c : cases) {
    Game::user->settings.web_address = c.address;
    Go(Page::SETTINGS);
    DisplayObject* note = In(Menu().Current().get(), "web_plain_http");
    EXPECT_EQ(note != nullptr, c.told) << c.address;
    if (!note) continue;
    auto* text = dynamic_cast<RastTextField*>(note);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "Plain http service: your player id travels in the clear.");
    // Whole on the screen, below the buttons.
    EXPECT_GE(note->x, 0);
    EXPECT_LE(note->x + note->Width(), Sys::screen->width);
    EXPECT_LE(note->y + note->Height(), Sys::screen->hight);
    EXPECT_GT(note->y, Button("back")->y);
  }
  Game::user->settings.web_address = "";
}
