/*
 * Keeps a list of covers and an index into it, and puts just the cover at that index into the
 * holder, with copies of its neighbours' pictures at half opacity on both sides. Invisible buttons
 * over the two previews call Step with -1 or 1. Step, and Show when the index changes, do the same
 * swap: empty the holder, rebuild the new cover, put it in and refresh the previews.
 */
#include "menu/sw_parts/SeasonSelectMenu.h"

#include <cstdlib>

#include "Game.h"
#include "menu/elements/ButtonBD.h"
#include "menu/elements/FilledRect.h"
#include "menu/sw_parts/GeneratorCover.h"
#include "menu/sw_parts/SeasonCover.h"
#include "playerdata/User.h"

namespace {
// Null for a cover of neither kind or one without a picture; otherwise a copy, so the preview does
// not share the cover's own picture object.
PicturePtr IconOf(const DisplayObjectPtr& cover) {
  PicturePtr p;
  if (auto s = std::dynamic_pointer_cast<SeasonCover>(cover)) p = s->Icon();
  if (auto g = std::dynamic_pointer_cast<GeneratorCover>(cover)) p = g->Icon();
  return p ? p->Clone() : nullptr;
}
void Rebuild(const DisplayObjectPtr& cover) {
  if (auto s = std::dynamic_pointer_cast<SeasonCover>(cover)) s->Build();
  if (auto g = std::dynamic_pointer_cast<GeneratorCover>(cover)) g->Build();
}
}  // namespace

SeasonSelectMenu::SeasonSelectMenu() {
  if (Game::user)
    for (const auto& s : Game::user->seasons.all_seasons) covers.push_back(std::make_shared<SeasonCover>(s));
  // The generator's cover goes in even without a user, so covers[0] exists below.
  covers.push_back(std::make_shared<GeneratorCover>("rogue"));
  left = std::make_shared<Bitmap>(nullptr);
  right = std::make_shared<Bitmap>(nullptr);
  right->x = RIGHT_X;
  for (auto& p : {left, right}) {
    p->y = PREVIEW_Y;
    p->alpha = 0.5;
    AddChild(p);
  }
  auto step = [this](const std::string& n) { Step(std::atoi(n.c_str())); };
  auto to_left = std::make_shared<ButtonBD>("-1", step, std::make_shared<FilledRect>(89, 61, 0, 0));
  to_left->y = PREVIEW_Y;
  auto to_right = std::make_shared<ButtonBD>("1", step, std::make_shared<FilledRect>(89, 61, 0, 0));
  to_right->x = RIGHT_X;
  to_right->y = PREVIEW_Y;
  AddChild(to_left);
  AddChild(to_right);
  holder = std::make_shared<DisplayContainer>();
  holder->x = COVER_X;
  AddChild(holder);
  holder->AddChild(covers[0]);
  Previews();
}

void SeasonSelectMenu::Previews() {
  const int n = int(covers.size());
  // Adding n keeps the left index from going negative: at index 0 of 4 it is (0 - 1 + 4) % 4 = 3.
  left->SetPicture(IconOf(covers[size_t((index - 1 + n) % n)]));
  right->SetPicture(IconOf(covers[size_t((index + 1) % n)]));
}

void SeasonSelectMenu::Show(int i, bool open) {
  if (i < 0 || i >= int(covers.size())) i = 0;
  if (i != index) {
    index = i;
    holder->RemoveChildren();
    Rebuild(covers[size_t(index)]);
    holder->AddChild(covers[size_t(index)]);
    Previews();
  }
  if (auto s = std::dynamic_pointer_cast<SeasonCover>(covers[size_t(index)]); s && open && !s->IsOpen()) s->Open();
}

bool SeasonSelectMenu::Opened() const {
  auto s = covers.empty() ? nullptr : std::dynamic_pointer_cast<SeasonCover>(covers[size_t(index)]);
  return s && s->IsOpen();
}

void SeasonSelectMenu::Step(int by) {
  auto hold = weak_from_this().lock();
  const int n = int(covers.size());
  index += by;
  if (index < 0) index = n - 1;
  if (index >= n) index = 0;
  holder->RemoveChildren();
  Rebuild(covers[size_t(index)]);
  holder->AddChild(covers[size_t(index)]);
  Previews();
}
