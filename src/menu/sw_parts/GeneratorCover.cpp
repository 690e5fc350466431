/*
 * Shows one world's cover and, on a click, turns it into a card with title, description and play
 * button. Build makes the closed view; OnClick handles every button by name, and Clear strips the
 * closed view before the card is filled. Play notes the world in the player's settings and starts
 * the generator.
 */
#include "menu/sw_parts/GeneratorCover.h"

#include "Game.h"
#include "menu/elements/ButtonBD.h"
#include "menu/elements/ButtonX.h"
#include "menu/elements/FilledRect.h"
#include "menu/sw_parts/IconButton.h"
#include "playerdata/User.h"
#include "sys/Disk.h"
#include "sys/Executer.h"
#include "sys/Sys.h"
#include "sys/fonts/RastTextField.h"

GeneratorCover::GeneratorCover(const std::string& w) : world(w) {
  // The world's name goes into a path, so one with separators or ".." loads nothing and leaves
  // picture_ null. The clone gives the cover a picture of its own.
  if (Sys::disk && world.find_first_of("/\\") == std::string::npos && world.find("..") == std::string::npos)
    if (PicturePtr p = Sys::disk->OpenPicture(PicturePath(world))) picture_ = p->Clone();
  Build();
}

void GeneratorCover::Build() {
  RemoveChildren();
  AddChild(std::make_shared<FilledRect>(W, H, 0));
  holder_ = std::make_shared<DisplayContainer>();
  holder_->x = holder_->y = 1;
  holder_->AddChild(std::make_shared<Bitmap>(picture_ ? picture_->Clone() : nullptr));
  AddChild(holder_);
  auto fn = [this](const std::string& n) { OnClick(n); };
  // A see-through button over the whole cover takes the click. It is added before the robot, so
  // the robot lies on top and gets its own clicks.
  AddChild(std::make_shared<ButtonBD>("opn", fn, std::make_shared<FilledRect>(W, H, 0, 0)));
  DisplayObjectPtr face = IconButton::Icon("season_robo");
  auto robot = std::make_shared<ButtonBD>("robot", fn, face ? face : std::make_shared<FilledRect>(10, 10, 0, 0));
  robot->x = W - 1 - robot->Width();
  robot->y = 0;
  AddChild(robot);
}

// Keeps the first two children, the black backing and the holder, and drops the buttons above
// them. This relies on the order in which Build adds them.
void GeneratorCover::Clear() {
  while (NumChildren() > 2) RemoveChildAt(NumChildren() - 1);
  holder_->RemoveChildren();
  auto pic = std::make_shared<Bitmap>(picture_ ? picture_->Clone() : nullptr);
  pic->alpha = 0.25;
  holder_->AddChild(pic);
}

void GeneratorCover::OnClick(const std::string& name) {
  // Holds the cover until the handler ends, whatever the steps below remove.
  auto hold = weak_from_this().lock();
  if (name == "robot") {
    Clear();
  } else if (name == "opn") {
    Clear();
    auto title = RastTextField::Make("season_" + world, 0, 0, RastFontStyle("", 0xFFD400));
    title->x = (HOLDER_W - title->Width()) / 2;
    title->y = 2;
    holder_->AddChild(title);
    // 62 - 2 - 16 = 44, so a description starting at 14 may be up to 30 high before it is set
    // small.
    const double play_top = HOLDER_H - 2 - 16;
    auto full = RastTextField::Make("season_" + world + "_full", HOLDER_W - 6);
    // The cover is small: a description whose lines would run under the play button is set at half
    // size, wrapped to twice the width, so that all of it stays readable above the button.
    if (14 + full->TextHeight() > play_top) {
      // The wrap width doubles from 83 to 166, and half scale brings it back to 83 on the cover.
      full = RastTextField::Make("season_" + world + "_full", (HOLDER_W - 6) * 2);
      full->scale_x = full->scale_y = 0.5;
    }
    full->x = (HOLDER_W - full->Width()) / 2;
    full->y = 14;
    holder_->AddChild(full);
    auto play = std::make_shared<ButtonX>("play", [this](const std::string& n) { OnClick(n); }, HOLDER_W - 8, 16, "play");
    play->x = 4;
    play->y = play_top;
    holder_->AddChild(play);
  } else if (name == "play") {
    if (Game::user) Game::user->settings.generator = world;
    Executer().RunGameGenerator("", world, -1);
  }
}
