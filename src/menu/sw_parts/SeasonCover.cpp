/*
 * Shows a season's cover and, once clicked, a grid of its episodes that start a round. Build makes
 * the closed view and Open changes it in place; only another Build closes it again. StateOf
 * decides what each episode is, and both the grid and StartEpisode ask it, so colour and
 * permission agree.
 */
#include "menu/sw_parts/SeasonCover.h"

#include "Game.h"
#include "menu/elements/ButtonBD.h"
#include "menu/elements/ButtonX.h"
#include "menu/elements/FilledRect.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/Season.h"
#include "sys/Disk.h"
#include "sys/Executer.h"
#include "sys/Lan.h"
#include "sys/Sys.h"
#include "sys/floppy/Floppy.h"
#include "sys/fonts/RastTextField.h"
#include "sys/fonts/TextFit.h"

std::string SeasonCover::PicturePath(const Season& s) {
  return s.native_pack ? "maps/" + s.name + "/cover.png" : "gui/assets/build.png";
}

std::string SeasonCover::Caption(const Season& s) {
  if (s.native_pack) return s.under_construction ? Lan::Go("in_build") : "";
  // The prefix is swapped for a phrase: "season_abc" shows the phrase followed by "abc".
  if (s.name.rfind("season_", 0) == 0) return Lan::Go("my_ses") + s.name.substr(s.name.find('_') + 1);
  return s.name;
}

SeasonCover::Episode SeasonCover::StateOf(const Season& s, int n) {
  // The range test comes first because n indexes the arrays below. Slot 0 is never an episode.
  if (n < 1 || n >= Season::SLOTS || !s.episodes[size_t(n)]) return NO_MAP;
  if (!s.native_pack) return PLAYER_OPEN;
  // Won is tested before open, so a finished episode keeps its colour whatever the one before it
  // says. Otherwise episode 3 opens only when episode 2 is complete, and episode 1 is open from
  // the start.
  if (s.comlete_ep[size_t(n)]) return WON;
  if (n == 1 || s.comlete_ep[size_t(n - 1)]) return OPEN;
  return LOCKED;
}

uint32_t SeasonCover::Colour(Episode e) {
  switch (e) {
    case NO_MAP: return NO_MAP_COLOUR;
    case WON: return WON_COLOUR;
    case LOCKED: return LOCKED_COLOUR;
    default: return OPEN_COLOUR;
  }
}

SeasonCover::SeasonCover(std::shared_ptr<Season> s) : season(std::move(s)) {
  // The picture is a copy of our own: the play page empties the picture cache once it stands.
  if (Sys::disk && season && Floppy::PlainName(season->name))
    if (PicturePtr p = Sys::disk->OpenPicture(PicturePath(*season))) picture_ = p->Clone();
  Build();
}

void SeasonCover::Build() {
  RemoveChildren();
  open_ = false;
  AddChild(std::make_shared<FilledRect>(W, H, 0));
  shown_ = std::make_shared<Bitmap>(picture_);
  shown_->x = shown_->y = 1;
  AddChild(shown_);
  const bool building = season && season->native_pack && season->under_construction;
  caption_ = nullptr;
  std::string text = season ? Caption(*season) : "";
  if (!text.empty()) {
    auto caption = RastTextField::Make("");
    caption->Text(text);
    TextFit::Into(*caption, W - 2);
    caption->x = (W - caption->Width()) / 2;
    // A season under construction has its caption in the middle of the cover; the others have it 4
    // pixels above the bottom edge.
    caption->y = building ? (H - caption->Height()) / 2 : H - 4 - caption->Height();
    caption_ = caption;
    AddChild(caption);
  }
  // Added last, so the see-through button lies over the picture and caption and takes clicks
  // anywhere on the cover.
  opener_ = std::make_shared<ButtonBD>("opn", [this] { Open(); }, std::make_shared<FilledRect>(W, H, 0, 0));
  AddChild(opener_);
  if (building) {
    shown_->alpha = 0.25;
    opener_->SetEnabled(false);
  }
}

void SeasonCover::Open() {
  // Keeps the cover alive to the end of the call, which comes from its own button.
  auto hold = weak_from_this().lock();
  if (!season) return;
  open_ = true;
  if (caption_) RemoveChild(caption_.get());
  caption_ = nullptr;
  // The opener stays among the children, so it is switched off to keep a click between the episode
  // buttons from opening the grid twice.
  opener_->SetEnabled(false);
  shown_->alpha = 0.5;
  auto holder = std::make_shared<DisplayContainer>();
  holder->name = "episodes";
  holder->x = holder->y = 2;
  for (int n = 1; n <= 16; ++n) {
    const Episode e = StateOf(*season, n);
    ButtonX::Function fn;
    // An episode that is not playable keeps an empty handler, so its button shows a colour but
    // starts nothing.
    if (Playable(e)) fn = [this](const std::string& name) { StartEpisode(name); };
    auto face = RastTextField::Make("", 0, 0, RastFontStyle("", 0));
    face->Text(std::to_string(n));
    auto b = std::make_shared<ButtonX>("e" + std::to_string(n), fn, 21, 14, face, Colour(e));
    // Four to a row: episode 6 is in column 1 of row 1, at 22, 15. Buttons of 21 x 14 leave a
    // one-pixel gap.
    b->x = ((n - 1) % 4) * 22;
    b->y = ((n - 1) / 4) * 15;
    if (e == NO_MAP) b->SetEnabled(false);
    holder->AddChild(b);
  }
  AddChild(holder);
}

void SeasonCover::StartEpisode(const std::string& name) {
  auto hold = weak_from_this().lock();
  // Skips the leading "e", so "e12" gives 12. A name without a number gives 0, which StateOf
  // reports as NO_MAP.
  int n = std::atoi(name.c_str() + 1);
  if (!season || !Playable(StateOf(*season, n))) return;
  std::string map = Game::disk ? Game::disk->OpenMap(season->name, n, season->native_pack) : std::string();
  Executer().RunGameFromString(map, std::make_shared<RoundStarter>(season->native_pack ? 10 : 20, season.get(), n));
}
