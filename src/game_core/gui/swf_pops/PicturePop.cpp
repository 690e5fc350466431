#include "game_core/gui/swf_pops/PicturePop.h"

#include "Game.h"
#include "sys/ScreenGame.h"

PicturePop::PicturePop(PicturePtr pic, double target_height) {
  name = "picture_pop";
  picture = std::make_shared<Bitmap>(pic, false);
  if (pic && target_height > 0 && pic->height > 0 && pic->width > 0) {
    double s = target_height / pic->height;
    const double most = Game::screen ? 0.9 * Game::screen->gui_width : 0;
    if (most > 0 && pic->width * s > most) s = most / pic->width;
    picture->scale_x = picture->scale_y = s;
  }
  Init();
}

void PicturePop::Build() { AddDo(picture); }

void PicturePop::OnClean() {
  if (picture) picture->SetPicture(nullptr);
}
