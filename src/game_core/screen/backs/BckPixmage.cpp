/*
 * Stretches one picture to the view size and moves it with the camera, which cancels the field's
 * own shift.
 */
#include "game_core/screen/backs/BckPixmage.h"

#include "Game.h"
#include "sys/ScreenGame.h"

BckPixmage::BckPixmage(const std::string& name) : Pixmage("bcg" + name) {
  const ScreenGame* sg = Game::screen;
  IntRect r = Region();
  if (sg && r.width > 0 && r.height > 0) {
    scale_x = double(sg->game_width) / r.width;
    scale_y = double(sg->game_hight) / r.height;
  }
}

void BckPixmage::Camera(double cx, double cy) {
  x = cx;
  y = cy;
}
