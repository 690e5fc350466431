/*
 * Makes one button for each command string and runs the command whose string the clicked button
 * hands back as its name. Make puts the bar under a shared_ptr before Build runs, because Build
 * takes a weak reference to the bar for the button functions. Build stacks the buttons, scales the
 * column to the screen and only then refits wide faces, since that needs the final scale. Run
 * compares the name with fixed strings, so an entry in Commands and its branch in Run must be
 * changed together.
 */
#include "menu/elements/DevBar.h"

#include <cmath>

#include "Game.h"
#include "menu/Page.h"
#include "menu/SmallMenu.h"
#include "menu/elements/ButtonX.h"
#include "microgames/simple/MgCarsOne.h"
#include "netco/NetQv.h"
#include "parts/coins/Coiner.h"
#include "parts/coins/CoinerShowBills.h"
#include "sys/Display.h"
#include "sys/Executer.h"
#include "sys/FirstRun.h"
#include "sys/RoundRandom.h"
#include "sys/Sys.h"
#include "sys/dev/AllGunsShover.h"
#include "sys/dev/HeaderMaker.h"
#include "sys/dev/MakeAllBacksPreview.h"
#include "sys/dev/MakeAllSkins.h"
#include "sys/dev/MakeNowSkins.h"
#include "sys/dev/UpdateBuildNum.h"
#include "sys/dev/WikiGuns.h"
#include "sys/fonts/FontLauncher.h"
#include "menu/sw_parts/PixelFrameAndDo.h"
#include "sys/magic/lango/MakeAllStringsToFile.h"
#include "sys/magic/lango/ReadAllStringsFromFile.h"

const std::vector<std::string>& DevBar::Commands() {
  // The order here is the order down the column. "------" and "--NET--" match no branch in Run, so
  // their buttons only divide the groups.
  static const std::vector<std::string> commands = {
      "editor",     "------",        "update_build",  "no_dev_run",   "reset",      "all_skins",
      "now_skins",  "all_guns",      "make_backgrounds", "wiki_guns", "headers",    "coiner",
      "•0",         "•100",          "•99999",        "font_maker",   "strings_maker", "string_reader",
      "mg_cars",    "--NET--",       "n.test",        "n.cleantrack", "n.cleanuser"};
  return commands;
}

std::shared_ptr<DevBar> DevBar::Make() {
  auto bar = std::make_shared<DevBar>();
  bar->Build();
  return bar;
}

void DevBar::Build() {
  name = "DevBar";
  // A strong reference would make a cycle, bar to button to function to bar, and the bar would
  // never be freed.
  std::weak_ptr<DisplayObject> self = weak_from_this();
  for (const std::string& command : Commands()) {
    auto button = std::make_shared<ButtonX>(
        command,
        [self](const std::string& n) {
          // A command may replace the page and the bar with it: the bar is held through the call.
          if (auto hold = self.lock()) static_cast<DevBar*>(hold.get())->Run(n);
        },
        BUTTON_W, BUTTON_H, command);
    // The bar's scale is still 1 here, so Height() is the column so far in its own units: 16-pixel
    // buttons land at 0, 17, 34.
    button->y = NumChildren() ? Height() + 1 : 0;
    AddChild(button);
  }
  // Read before the scale is set, as the scale would change it. A column 390 high on a screen 780
  // high gets scale 2.
  const double h = Height();
  if (Sys::screen && h > 0) scale_x = scale_y = Sys::screen->hight / h;
  for (int i = 0; i < NumChildren(); ++i)
    if (auto* b = dynamic_cast<ButtonX*>(GetChildAt(i).get())) FitFace(*b, scale_x);
}

void DevBar::FitFace(ButtonX& button, double screen_scale) {
  const double room = BUTTON_W - 2;
  // Faces up to 62 pixels wide keep the scale that ButtonX gave them.
  if (!button.face_picture || button.face_picture->width <= room) return;
  // A face wider than its button is shown smaller, keeping its pixels: at a whole number of screen pixels
  // for each of its own where the column's scale allows, so that no column of a glyph is dropped.
  const double fit = room / button.face_picture->width;
  // A face 80 wide at screen scale 2 has fit 0.775; 1.55 rounds down to 1, so f is 0.5 and each
  // face pixel covers one screen pixel. At screen scale 1 the floor is 0 and the plain fit is
  // used.
  const double whole = std::floor(screen_scale * fit);
  const double f = whole >= 1 ? whole / screen_scale : fit;
  for (const DisplayObjectPtr& state : {button.up_state, button.over_state, button.down_state}) {
    auto* framed = dynamic_cast<PixelFrameAndDo*>(state.get());
    if (!framed || !framed->face || framed->NumChildren() == 0) continue;
    const DisplayObjectPtr& frame = framed->GetChildAt(0);
    // The scale must come before the position, which is worked out from the scaled size. Each
    // state is centred in its own frame, as the pressed one is smaller.
    framed->face->scale_x = framed->face->scale_y = f;
    framed->face->x = frame->Width() / 2 - framed->face->Width() / 2;
    framed->face->y = (frame->Height() - 1) / 2 - framed->face->Height() / 2;
  }
}

void DevBar::Run(const std::string& c) {
  // Tests for the prefix and sends the rest: "n.test" sends "test".
  if (c.rfind("n.", 0) == 0) {
    NetQv().DevSender(c.substr(2));
  } else if (c == "editor") {
    Executer().RunEditor(true);
  } else if (c == "update_build") {
    UpdateBuildNum();
  } else if (c == "no_dev_run") {
    // Cleared before the page change, so that the page opened next already finds it false.
    Sys::DEBUG = false;
    if (Game::mainMenu) Game::mainMenu->GoToPage(Page::BEGINS);
  } else if (c == "reset") {
    FirstRun();
    Executer().RunMainMenu(Page::BEGINS);
  } else if (c == "all_skins") {
    MakeAllSkins();
  } else if (c == "now_skins") {
    MakeNowSkins();
  } else if (c == "all_guns") {
    AllGunsShover();
  } else if (c == "make_backgrounds") {
    MakeAllBacksPreview();
  } else if (c == "wiki_guns") {
    WikiGuns();
  } else if (c == "headers") {
    HeaderMaker();
  } else if (c == "coiner") {
    CoinerShowBills();
  } else if (c == "•0") {
    if (Game::coiner) Game::coiner->Reset(0);
  } else if (c == "•100") {
    if (Game::coiner) Game::coiner->Add(50 + RoundRandom::Int(0, 49));
  } else if (c == "•99999") {
    if (Game::coiner) Game::coiner->Add(99999);
  } else if (c == "font_maker") {
    FontLauncher(false).GenerateFonts();
  } else if (c == "strings_maker") {
    MakeAllStringsToFile();
  } else if (c == "string_reader") {
    ReadAllStringsFromFile();
  } else if (c == "mg_cars") {
    MicroGame::Start<MgCarsOne>();
  }
}
