/*
 * Chooses a season, then one of its episodes, and swaps the edited map for it. A pick in the list
 * or a created season sets `ses_name` and calls Shake, and Build turns that name into the `season`
 * used by the episode grid and OpenEpisode. OpenEpisode saves first and changes the editor's
 * season and episode just before loading, so the save runs while they still name the edited map.
 */
#include "map_editor/gui/sections/SeasonAndEpisodeChoise.h"

#include "Game.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/assets/ChoiseEpisode.h"
#include "map_editor/gui/assets/TextAndButtonsWindow.h"
#include "menu/elements/FilledCornersRect.h"
#include "menu/elements/butts/ButtonText.h"
#include "playerdata/Season.h"
#include "playerdata/SeasonReader.h"
#include "playerdata/User.h"
#include "sys/ScreenGame.h"
#include "sys/fonts/RastTextField.h"

namespace {
constexpr uint32_t kCreate = 0x738F2B;
constexpr uint32_t kCreateOver = 0xFFD400;
constexpr int kListW = 64, kListH = 16;

// A button faced by a season's name as it stands (a folder name, never a phrase key or a picture path).
std::shared_ptr<ButtonEdF> NameButton(const std::string& name, ButtonEdF::Function fn, int w, int h) {
  return std::make_shared<ButtonEdF>(RastTextField::MakeVerbatim(name, 0), std::move(fn), ButtonEdF::DEFAULT,
                                     ButtonEdF::DEFAULT, ButtonEdF::DEFAULT, name, w, h);
}
}  // namespace

void SeasonAndEpisodeChoise::Build() {
  MapEditor* ed = Game::editor;
  if (!ed || !Game::user) return;
  const std::string name = ses_name.empty() ? ed->season : ses_name;
  // Looked up only: a missing season is made when the map maker creates one or saves into it.
  auto it = Game::user->seasons.seasons.find(name);
  if (it != Game::user->seasons.seasons.end() && it->second) {
    season = it->second;
  } else {
    season = std::make_shared<Season>(name, ed->DEBUG);  // shown empty until its folder exists
  }
  // Child 0 is still the headline here; Finish puts the plate at that index after Build.
  pop_y = NumChildren() ? int(GetChildAt(0)->Height()) + 1 : 1;  // under the headline
  Add(NameButton(season->name, [this] { ShowSeasons(); }, 67, 16));
  Add(std::make_shared<ChoiseEpisode>([this](const std::string& n) { OnEpisode(n); }, *season));
}

void SeasonAndEpisodeChoise::ShowSeasons() {
  MapEditor* ed = Game::editor;
  if (!ed || !Game::user) return;
  if (list) list->RemoveFromParent();
  list = std::make_shared<Sprite>();
  const int eh = Game::screen ? Game::screen->editor_hight : 0;
  double x = 1, y = 1;
  auto place = [&](const std::shared_ptr<ButtonEdF>& b) {
    // Starts a new column when the button would pass the bottom. With 70 units available and
    // buttons 16 high, tops at 1, 18, 35 and 52 fit and the fifth wraps. The test on `y` keeps a
    // column's first button in place however little room there is.
    if (y > 1 && y + b->h > eh - pop_y) {
      y = 1;
      x += b->w + 1;
    }
    b->x = x;
    b->y = y;
    y += b->h + 1;
    list->AddChild(b);
  };
  // Starts at 15 for 16 places: the sixteenth season takes it below 0, which ends the loop and
  // leaves out "Create".
  int counter = MAX_LISTED - 1;
  for (const std::shared_ptr<Season>& s : Game::user->seasons.AllSeasons()) {
    if (!s || s->native_pack != ed->DEBUG) continue;
    place(NameButton(s->name, [this](const std::string& n) { OnSeason(n); }, kListW, kListH));
    if (!ed->DEBUG && --counter < 0) break;
  }
  if (counter >= 0 || ed->DEBUG)
    place(std::make_shared<ButtonText>("ed_crt", "", [this] { OnCreate(); }, kListW, kListH, kCreate, kCreateOver));
  // Measured before the plate goes in; the plate then takes index 0 to lie behind the buttons.
  const Rect2 b = list->GetBounds(list.get());
  auto plate = std::make_shared<FilledCornersRect>(0x333333, b.x + b.width + 1, b.y + b.height + 1);
  list->AddChildAt(plate, 0);
  AttachLeft(list, pop_y);
}

void SeasonAndEpisodeChoise::OnSeason(const std::string& name) {
  ses_name = name;
  // Shake takes the list off the panel with the other children, so the reference to it is dropped
  // too.
  list.reset();
  Shake();
}

void SeasonAndEpisodeChoise::OnCreate() {
  MapEditor* ed = Game::editor;
  if (!ed || !Game::user) return;
  const std::string made = Game::user->seasons.AddSeason(ed->DEBUG);
  // With no name returned, the earlier choice stays.
  if (!made.empty()) ses_name = made;
  list.reset();
  Shake();
}

void SeasonAndEpisodeChoise::OnEpisode(const std::string& button) {
  const std::string prefix = ChoiseEpisode::PREFIX;
  if (button.compare(0, prefix.size(), prefix) != 0) return;
  const int n = std::atoi(button.c_str() + prefix.size());
  // Text without a number reads as 0, so this test refuses it as well.
  if (n < 1 || n > 16) return;
  OpenEpisode(n);
}

void SeasonAndEpisodeChoise::OpenEpisode(int n) {
  MapEditor* ed = Game::editor;
  if (!ed || !season) return;
  auto keep = shared_from_this();  // opening the map rebuilds the whole GUI, this panel too
  const std::string target = season->name;
  Shake();
  // Holds copies and not `this`, so a late "yes" still opens the episode that was clicked, even if
  // the panel is gone or shows another season.
  auto open = [target, n] {
    MapEditor* e = Game::editor;
    if (!e) return;
    e->episode = n;
    e->season = target;
    e->MakeSER();
    e->OpenMap();
  };
  ed->MakeSER();
  // A failed save alone raises no question: without unsaved edits there is nothing to lose and the
  // episode opens at once.
  const bool saved = ed->SaveMap();
  // A save that did not happen would lose the edits without a word: the map maker decides.
  if (!saved && ed->HasUnsavedEdits()) {
    TextAndButtonsWindow::Make("ed_open_wrn", {"yes", "no"}, [open](const std::string& answer) {
      TextAndButtonsWindow::CloseTop();
      if (answer == "yes") open();
    });
    // Nothing more happens until the answer; "no" leaves the edited map open.
    return;
  }
  open();
}
