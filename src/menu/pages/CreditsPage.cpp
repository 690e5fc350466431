/*
 * Runs the slide show as a chain of one-shot timers. AfterBuild shows the first slide, and each
 * ShowSlide empties `keep`, fills it again and sets the timer for the next. `group_` and `next_`
 * remember where to go on, so a long group spreads over several slides, each opening with its
 * title. Once the groups run out, the closing title is shown and no timer is set.
 */
#include "menu/pages/CreditsPage.h"

#include "Game.h"
#include "platform/app/App.h"
#include "sys/Display.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"
#include "sys/Utf16.h"
#include "sys/fonts/RastTextField.h"

const std::vector<CreditsPage::Group>& CreditsPage::List() {
  static const std::vector<Group> list = {
      {"developer", {"Ilya Vorontsov"}},
      {"music", {"Marta Kessel"}},
      {"sound source", {"the Grubwick sound generator"}},
      {"public relations", {"Oskar Lind"}},
      {"special thanks", {"Daria Sun", "Felix Moor", "Nina Olsen", "Pavel Grant", "the early players"}},
      {"alfa testers",
       {"ashfox",     "bitmole",     "crankshaft", "dustbunny", "elmwood",   "fernhollow", "gritlock",
        "hazelnut",   "ironkettle",  "jollyroger", "kiln",      "lanternjaw", "mossback",  "nightjar",
        "oddsocks",   "pebbledash",  "quillon",    "rustbucket", "saltmarsh", "thornbush", "umberfell",
        "vanewright", "wickerman",   "xylo",       "yellowjack", "zephyrine", "brambles",  "cobbleton"}},
  };
  return list;
}

void CreditsPage::AfterBuild() {
  background_color = 0;
  back_type = 0;
  keep->x = 0;
  ShowSlide();
}

void CreditsPage::Clean() {
  // A pending timer would call ShowSlide on a page that has been left.
  if (timer_ && App::Get().Started()) App::Get().ClearTimer(timer_);
  timer_ = 0;
}

double CreditsPage::AddLine(const std::string& text, uint32_t tint, const std::string& font) {
  auto line = RastTextField::Make(text, 0, 0, RastFontStyle(font, tint));
  const double menu_w = Game::screen ? Game::screen->menu_width : 0;
  line->x = menu_w / 2 - line->Width() / 2;
  // Lines stack by the last child's position, so `keep` must hold nothing but lines of the current
  // slide.
  if (keep->NumChildren() > 0) {
    DisplayObject& last = *keep->GetChildAt(keep->NumChildren() - 1);
    line->y = last.y + last.Height() + 1;
  }
  keep->AddChild(line);
  // Counts the text the field holds, which can differ from the argument, in UTF-16 units;
  // ShowSlide turns the sum into time.
  return double(Utf16::ToUtf16(line->GetText()).size());
}

void CreditsPage::ShowSlide() {
  // The timer that led here has fired, so Clean must not clear its old id.
  timer_ = 0;
  keep->RemoveChildren();
  const int sh = Sys::screen ? Sys::screen->hight : 0;
  const std::vector<Group>& groups = List();
  if (group_ >= groups.size()) {
    AddLine("<grubwick>", 0xFFFFFF, "grubwick");
    keep->y = sh / 2.0 - keep->Height() / 2;
    slide_ms_ = 0;
    finished_ = true;
    return;
  }
  const Group& g = groups[group_];
  double chars = AddLine(g.title, TITLE_TINT);
  size_t i = next_;
  while (i < g.entries.size()) {
    chars += AddLine(g.entries[i], 0xFFFFFF);
    ++i;
    // Tested after adding, so each slide takes at least one entry and the show moves on even with
    // a screen height of 0.
    if (keep->Height() > 0.8 * sh) break;  // the entry just added stays
  }
  if (i >= g.entries.size()) {
    ++group_;
    next_ = 0;
  } else {
    // If entries 0 to 9 filled this slide, the next one starts at entry 10 of the same group.
    next_ = i;
  }
  keep->y = sh / 2.0 - keep->Height() / 2;
  // A slide of 40 characters, title included, stays 3000 ms.
  slide_ms_ = 50 * chars + 1000;
  timer_ = App::Get().SetTimeout(slide_ms_, Later(&CreditsPage::ShowSlide));
}
