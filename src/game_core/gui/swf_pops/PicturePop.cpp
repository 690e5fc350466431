#include "game_core/gui/swf_pops/PicturePop.h"

#include "Game.h"
#include "sys/ScreenGame.h"

PicturePop::PicturePop(PicturePtr pic, double target_height) {
  name = "picture_pop";
  picture = std::make_shared<Bitmap>(pic, false);
  if (pic && target_height > 0 && pic->height > 0 && pic->width > 0) {
    // The target and the width limit are GUI units, and the frame's column stands at the menu scale: they
    // are turned into menu units first, so the picture comes out at its size on the screen whatever the
    // two scales are.
    const ScreenGame* sg = Game::screen;
    const double to_menu = sg && sg->menu_scale > 0 ? sg->gui_scale / sg->menu_scale : 1;
    double s = target_height * to_menu / pic->height;
    const double most = sg ? 0.9 * sg->gui_width * to_menu : 0;
    if (most > 0 && pic->width * s > most) s = most / pic->width;
    picture->scale_x = picture->scale_y = s;
  }
  Init();
}

void PicturePop::Build() { AddDo(picture); }

void PicturePop::OnClean() {
  if (picture) picture->SetPicture(nullptr);
}
